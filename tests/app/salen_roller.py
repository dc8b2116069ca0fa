#!/usr/bin/python3
# Two contestants' phones and the host's phone in headless Chromium at a phone's size, against the
# room of a running program: the contestants choose and judge in their own turns only and are
# told why a tap does nothing; the host's phone takes the verdict back and shows the sound's state
# as the program has it; the host's keys go on.
# Each phone is a browser of its own (its own storage). It talks with the test program over stdin
# and stdout, one line at a time; every wait has a bound.
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as EC
from selenium.webdriver.support.ui import WebDriverWait

import salen_browser

url = sys.argv[1]
shots = os.environ.get("NIFELT_SHOTS", "")


def say(word):
    print(word, flush=True)


def hear(word):
    line = sys.stdin.readline().strip()
    if not line.startswith(word):
        raise SystemExit("expected %s, got %r" % (word, line))
    return line[len(word):].strip()


def browser():
    return salen_browser.phone()


phones = {}


def shot(name, d):
    if shots:
        os.makedirs(shots, exist_ok=True)
        d.save_screenshot(os.path.join(shots, "roller-" + name + ".png"))


def text(d, id_):
    return d.find_element(By.ID, id_).text


def join(name):
    d = browser()
    phones[name] = d
    d.get(url)
    WebDriverWait(d, 15).until(EC.visibility_of_element_located((By.ID, "navn")))
    d.find_element(By.ID, "navn").send_keys(name)
    d.find_element(By.ID, "deltagKnap").click()
    WebDriverWait(d, 15).until(lambda x: text(x, "mitNavn") == name)
    return d


try:
    anna = join("Anna")
    bo = join("Bo")
    say("JOINED")

    hear("VALG")
    w = WebDriverWait(anna, 15)
    w.until(EC.visibility_of_element_located((By.ID, "felter5")))
    w.until(lambda x: text(x, "tur") == "Din tur")
    w.until(lambda x: text(x, "felter1") != "")
    shot("anna-valg", anna)
    WebDriverWait(bo, 15).until(EC.visibility_of_element_located((By.ID, "felter1")))
    bo.find_element(By.ID, "felter1").click()
    WebDriverWait(bo, 15).until(lambda x: text(x, "hvorfor") == "Det er ikke din tur.")
    shot("bo-ikke-tur", bo)
    anna.find_element(By.ID, "felter5").click()
    say("TAPPED")

    hear("PROMPT")
    w.until(EC.visibility_of_element_located((By.ID, "dEnig")))
    shot("anna-dom", anna)
    assert not bo.find_element(By.ID, "dommer").is_displayed()
    anna.find_element(By.ID, "dEnig").click()
    say("JUDGED")

    vaert_url = hear("VAERT")
    vaert = browser()
    phones["vaert"] = vaert
    vaert.get(vaert_url)
    wv = WebDriverWait(vaert, 15)
    wv.until(EC.visibility_of_element_located((By.ID, "vaert")))
    wv.until(lambda x: x.find_element(By.ID, "vFortryd").is_enabled())
    # The key left the address bar.
    assert "vaert=" not in vaert.current_url, vaert.current_url
    assert not vaert.find_element(By.ID, "vEnig").is_enabled()
    assert not vaert.find_element(By.ID, "vFelter5").is_enabled()
    shot("vaert-valg", vaert)
    vaert.find_element(By.ID, "vFortryd").click()
    wv.until(lambda x: x.find_element(By.ID, "vEnig").is_enabled())
    assert text(vaert, "vSvar") != ""
    shot("vaert-dom", vaert)
    say("FORTRUDT")

    # "Lyd" shows the sound as the program has it, whichever side turns it.
    assert text(vaert, "vLyd") == "Lyd: til", text(vaert, "vLyd")
    vaert.find_element(By.ID, "vLyd").click()
    wv.until(lambda x: text(x, "vLyd") == "Lyd: fra")
    shot("vaert-lyd-fra", vaert)
    say("LYD fra")
    hear("LYD")
    wv.until(lambda x: text(x, "vLyd") == "Lyd: til")
    say("LYD til")

    hear("TASTER")
    wv.until(lambda x: not x.find_element(By.ID, "vEnig").is_enabled())
    WebDriverWait(bo, 15).until(lambda x: text(x, "tur") == "Din tur")
    # The reason given before is gone now that it is Bo's turn.
    WebDriverWait(bo, 15).until(lambda x: text(x, "hvorfor") == "")
    shot("bo-valg", bo)
    say("OK")
finally:
    for d in phones.values():
        d.quit()

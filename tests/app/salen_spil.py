#!/usr/bin/python3
# Two contestants' phones and the host's phone in headless Chromium play a whole game against the
# room of a running program, told what to do by the test program a line at a time:
#   JOIN name | TAP name square | NEJ name square | DOM name enig|uenig | RELOAD name | POINT name n |
#   VAERT url | RUNDE2 | SLUT
# Each phone is a browser of its own (its own storage); every wait has a bound.
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as EC
from selenium.webdriver.support.ui import WebDriverWait

import salen_browser

url = sys.argv[1]
shots = os.environ.get("NIFELT_SHOTS", "")
phones = {}


def say(word):
    print(word, flush=True)


def browser():
    return salen_browser.phone()


def text(d, id_):
    return d.find_element(By.ID, id_).text


def shot(step, word):
    # With NIFELT_SHOTS set to a folder, every phone's page after each step.
    if shots:
        os.makedirs(shots, exist_ok=True)
        for name, d in phones.items():
            d.save_screenshot(os.path.join(shots, "spil-%02d-%s-%s.png" % (step, word.lower(), name)))


def wait(d):
    return WebDriverWait(d, 15)


try:
    efter = "start"
    for step, line in enumerate(sys.stdin):
        shot(step, efter)  # the pages as the last step left them, once the program went on
        word, *args = line.split()
        efter = word + "".join("-" + a for a in args if not a.startswith("http"))
        if word == "JOIN":
            d = phones[args[0]] = browser()
            d.get(url)
            wait(d).until(EC.visibility_of_element_located((By.ID, "navn")))
            d.find_element(By.ID, "navn").send_keys(args[0])
            d.find_element(By.ID, "deltagKnap").click()
            wait(d).until(lambda x: text(x, "mitNavn") == args[0])
            say("JOINED")
        elif word == "TAP":
            d = phones[args[0]]
            felt = "felter" + args[1]
            wait(d).until(lambda x: text(x, "tur") == "Din tur")
            wait(d).until(EC.element_to_be_clickable((By.ID, felt)))
            wait(d).until(lambda x: text(x, felt) != "")
            d.find_element(By.ID, felt).click()
            say("TAPPED")
        elif word == "NEJ":
            # A tap that must do nothing: the phone tells why, or offers no square at all.
            d = phones[args[0]]
            felt = d.find_element(By.ID, "felter" + args[1])
            if not felt.is_displayed() or not felt.is_enabled():
                say("NEJ -")
            else:
                felt.click()
                wait(d).until(lambda x: text(x, "hvorfor") != "")
                say("NEJ " + text(d, "hvorfor"))
        elif word == "DOM":
            d = phones[args[0]]
            knap = "dEnig" if args[1] == "enig" else "dUenig"
            wait(d).until(EC.element_to_be_clickable((By.ID, knap)))
            d.find_element(By.ID, knap).click()
            say("JUDGED")
        elif word == "RELOAD":
            d = phones[args[0]]
            d.refresh()
            # The phone is known again by what it kept, without asking for the name.
            wait(d).until(lambda x: text(x, "mitNavn") == args[0])
            assert not d.find_element(By.ID, "navn").is_displayed()
            say("RELOADED")
        elif word == "POINT":
            # A contestant's header has their score in the game, not the room's points and place.
            d = phones[args[0]]
            wait(d).until(lambda x: text(x, "mitPoint") == args[1])
            assert not d.find_element(By.ID, "pladsDel").is_displayed()
            say("POINT")
        elif word == "VAERT":
            d = phones["vaert"] = browser()
            d.get(args[0])
            wait(d).until(EC.visibility_of_element_located((By.ID, "vaert")))
            say("VAERT")
        elif word == "RUNDE2":
            d = phones["vaert"]
            wait(d).until(lambda x: x.find_element(By.ID, "vRunde2").is_enabled())
            d.find_element(By.ID, "vRunde2").click()
            say("STARTED")
        elif word == "SLUT":
            say("OK")
            break
        else:
            raise SystemExit("unknown word %r" % line)
finally:
    for d in phones.values():
        d.quit()

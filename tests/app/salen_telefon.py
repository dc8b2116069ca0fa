#!/usr/bin/python3
# A phone in headless Chromium at a phone's size, against the room of a running program: joins,
# votes, sees the verdict, reloads and keeps its points, and sees the room close. It talks with
# the test program over stdin and stdout, one word a line; every wait has a bound.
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
    if line != word:
        raise SystemExit("expected %s, got %r" % (word, line))


driver = salen_browser.phone()
wait = WebDriverWait(driver, 15)


def shot(name):
    if shots:
        os.makedirs(shots, exist_ok=True)
        driver.save_screenshot(os.path.join(shots, "telefon-" + name + ".png"))


def text(id_):
    return driver.find_element(By.ID, id_).text


try:
    driver.get(url)
    wait.until(EC.visibility_of_element_located((By.ID, "navn")))
    shot("deltag")
    # A name with markup is refused on the page itself.
    driver.find_element(By.ID, "navn").send_keys("<b>x</b>")
    driver.find_element(By.ID, "deltagKnap").click()
    wait.until(lambda d: text("fejl") != "")
    driver.find_element(By.ID, "navn").clear()
    driver.find_element(By.ID, "navn").send_keys("Kim")
    driver.find_element(By.ID, "deltagKnap").click()
    wait.until(EC.visibility_of_element_located((By.ID, "spil")))
    wait.until(lambda d: text("mitNavn") == "Kim")
    shot("venter")
    say("JOINED")

    hear("PROMPT")
    wait.until(EC.visibility_of_element_located((By.ID, "enig")))
    shot("prompt")
    driver.find_element(By.ID, "uenig").click()
    wait.until(lambda d: "valgt" in d.find_element(By.ID, "uenig").get_attribute("class"))
    driver.find_element(By.ID, "enig").click()
    wait.until(lambda d: "valgt" in d.find_element(By.ID, "enig").get_attribute("class"))
    shot("stemt")
    say("VOTED")

    hear("DOM")
    wait.until(EC.visibility_of_element_located((By.ID, "dom")))
    wait.until(lambda d: text("domTekst") == "Rigtigt dømt! +1 point")
    assert text("mitPoint") == "1", text("mitPoint")
    assert text("minPlads") == "1", text("minPlads")
    shot("dom")

    # A reload keeps the guest and its points.
    driver.refresh()
    wait.until(EC.visibility_of_element_located((By.ID, "spil")))
    wait.until(lambda d: text("mitNavn") == "Kim" and text("mitPoint") == "1")
    assert not driver.find_element(By.ID, "deltag").is_displayed()
    say("RELOADED")

    hear("LUKKET")
    wait.until(lambda d: text("status") == "Forbinder igen …")
    shot("forbinder-igen")
    say("OK")
finally:
    driver.quit()

# The phone of the room's page scripts: headless Chromium whose page has exactly a phone's size.
# Headless Chromium keeps its window at least 500 pixels wide and takes its own bars off the
# height, so the page's size is set on the page itself. NIFELT_PHONE_SIZE=844,390 looks at the
# page in landscape.
import os

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def phone():
    w, h = (int(x) for x in os.environ.get("NIFELT_PHONE_SIZE", "390,844").split(","))
    options = webdriver.ChromeOptions()
    options.add_argument("--headless=new")
    options.add_argument("--no-sandbox")
    options.add_argument("--disable-gpu")
    options.add_argument("--window-size=%d,%d" % (max(w, 500), h + 200))
    d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": w, "height": h, "deviceScaleFactor": 1, "mobile": True})
    return d

#!/usr/bin/env python3
"""Runs the journeys of tests/journeys through an app binary at one screen size and keeps their
shots, to compare two builds pixel by pixel with compare_shots.

usage: journey_shots.py BINARY RESOURCES OUTDIR WIDTHxHEIGHT
"""
import json
import pathlib
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
EN = {"New": "New", "Select": "Choose a food", "Chicken": "Chicken", "Hearts": "% Chicken hearts",
      "Fried": "Fried", "Raw": "Raw", "ThatsAll": "That's all", "OneMore": "+1 Food", "Fruit": "Fruit",
      "Apple": "% Apple", "Label": "Chicken Chicken hearts Fried", "Dish": "Chicken hearts+Apple",
      "TIP1": "Fill half your plate", "TIP5": "A breakfast with protein", "EXTIP1": "Aim for at least 150 minutes"}
PROFILE = {"disclaimer": True, "userFGS": 40, "dedoDiario": True, "bocataCalendar": True,
           "bocataStarter": True, "foodTableName": "foodsEn", "userDefinedLanguage": "en",
           "tipsEnabled": False}
RECENT = {"breakfast": [["Apple", 2, "assets/icons/food/apple.png", 0]],
          "lunch": [], "dinner": [], "snack": [], "exercise": []}
TOAST = dict(RECENT, breakfast=[["Toast with olive oil 2 slices", 3.5, "assets/icons/food/apple.png", 1772614800],
                                ["Coffee 1 cup", 0.5, "assets/icons/food/apple.png", 1772614800]])
# Journey, clock, the settings over the profile (None: no profile, a first run), the recent lists.
JOURNEYS = [("diary", "2026-03-05T09:00:00", {}, RECENT),
            ("breakfast_recent", "2026-03-05T09:00:00", {}, TOAST),
            ("chooser_lunch", "2026-03-02T09:00:00", {}, RECENT),
            ("exercise_en", "2026-03-02T09:00:00", {"userFGS": 26, "userPeso": "70.0"}, RECENT),
            ("profile-first-run", "2026-03-02T09:00:00", None, None),
            ("notebook", "2026-03-02T10:00:00", {"userFGS": 20, "userPeso": 70, "dedoRewards": True}, RECENT)]


def main():
    binary, resources, out, pixels = sys.argv[1:5]
    out = pathlib.Path(out)
    shutil.rmtree(out, ignore_errors=True)
    failed = 0
    for name, now, profile, recent in JOURNEYS:
        shots = out / name
        docs = out / ".docs" / name
        shots.mkdir(parents=True)
        docs.mkdir(parents=True)
        base = [binary, "--headless", "--documents", str(docs), "--resources", resources, "--now", now,
                "--pixels", pixels]
        if profile is not None:
            quit_script = out / ".docs" / "quit.txt"
            quit_script.write_text("wait 200\nquit\n")
            subprocess.run(base + ["--script", str(quit_script)], check=True)
            settings = json.loads((docs / "settings").read_text())
            settings.update(PROFILE)
            settings.update(profile)
            (docs / "settings").write_text(json.dumps(settings))
            (docs / "foods").write_text(json.dumps(recent))
        text = (ROOT / "tests/journeys" / (name + ".txt")).read_text()
        for key, value in dict(EN, OUT=str(shots), SHOTS=str(shots), LANG="en").items():
            text = text.replace("@" + key + "@", value)
        script = out / ".docs" / (name + ".txt")
        script.write_text(text)
        r = subprocess.run(base + ["--script", str(script)])
        if r.returncode != 0:
            print(f"{name}: exit {r.returncode}", file=sys.stderr)
            failed += 1
    shutil.rmtree(out / ".docs", ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""The layout file as the drivers read it (tools/driver/layout.py).

    layout_test.py LAYOUT-FILE VERSION

First the built file: every window the drivers open and every control they press is there, shown,
inside its window and not under another control; the titles carry the project's version. Then the
driver's own answers for a control that has gone, moved out of its window, been hidden or been
covered: each stops the script with the control's name.
"""

import argparse
import copy
import json
import sys
import unittest

from driver.layout import Layout, LayoutError

# What the drivers act on, by window: tools/driver/x11-driver.sh (pick649), the end-to-end tests,
# scripts/grab-guide-pictures.sh and bench/window-memory.py.
DRIVEN = {
    "frmSplash": [],
    "frm649sw_1": ["cmd649", "cmdS7", "btnCst", "cmdAbout", "CmdHlp", "Image1"],
    "Frm649sw_buttons": [f"btnS{n}" for n in range(1, 50)]
    + ["btnNext", "btnUndo", "btnQuickPick649", "cmd649Odds", "Slider1"],
    "frmS7sw_buttons": [f"btnS{n}" for n in range(1, 48)]
    + ["btnNextS7", "btnUndoS7", "btnQuickPickS7", "cmdS7Odds", "SliS7"],
    "frmC_buttons": ["btnNextCst", "btnUndoCst", "btnQuickPickCst", "cmdCOdds", "SliCst"],
    "frmSelectPrn": ["disSel", "prnSel", "cmdClose", "optSel5", "optSel10", "optSel20"],
    "frmSelectPrnS7": ["disSel", "prnSel", "cmdClose", "opSel5", "opSel10", "opSel20"],
    "frmSelectPrnCst": ["disSel", "prnSel", "cmdClose", "opSel5", "opSel10", "opSel20"],
    "frmShwSel649": [], "frmShwSel649S7": [], "frmShwSel649Cst": [],
    "frmLottSet": ["Text1", "Text2", "Text3", "cmdNext", "cmdCancel", "imgCBtnDn1", "imgCBtnUp1",
                   "imgCBtnDn2", "imgCBtnUp2", "imgCBtn3", "imgCBtnUp3"],
    "frmOddsLott": ["cmdOddsLottClose"],
    "FrmRtfHlp": ["picFRA", "PicUS", "picCAN", "PicITA", "picSPA", "PicUK", "picGER", "imgFilm"],
    "frm649Video": ["picVideo"],
    "frmNumora_About": ["btnUela", "cmdOK"],
    "rtfLic": ["rtfLicRead"],
}

# The command line, read before the tests' classes load the file; what follows goes to unittest.
_parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
_parser.add_argument("layout", help="the layout file the build wrote")
_parser.add_argument("version", help="the project's version")
_args, UNITTEST_ARGS = _parser.parse_known_args()
FILE, VERSION = _args.layout, _args.version


class BuiltLayout(unittest.TestCase):
    layout = Layout.load(FILE)

    def test_every_driven_control_can_be_reached(self):
        problems = []
        for window, controls in DRIVEN.items():
            try:
                self.layout.window(window)
                for control in controls:
                    self.layout.usable(window, control)
            except LayoutError as e:
                problems.append(str(e))
        self.assertEqual(problems, [])

    def test_the_titles_carry_the_projects_version(self):
        self.assertEqual(self.layout.version, VERSION)
        self.assertEqual(self.layout.main_title, f"Corvane Numora {VERSION}")
        self.assertEqual(self.layout.box_title, f"Numora INET {VERSION}")


SMALL = {"version": "1.6", "boxTitle": "Numora INET 1.6", "windows": {"frmSelectPrn": {
    "title": "Number of 649 selections and Print", "width": 265, "height": 233, "controls": {
        "disSel": {"x": 16, "y": 184, "width": 73, "height": 33, "class": "QPushButton"},
        "prnSel": {"x": 96, "y": 184, "width": 73, "height": 33, "class": "QPushButton"}}}}}


def changed(**fields):
    """The small layout with fields of its Show button (disSel) changed; None removes one."""
    data = copy.deepcopy(SMALL)
    show = data["windows"]["frmSelectPrn"]["controls"]["disSel"]
    for key, value in fields.items():
        if value is None:
            del data["windows"]["frmSelectPrn"]["controls"]["disSel"]
        else:
            show[key] = value
    return Layout(json.loads(json.dumps(data)))


class DriverAnswers(unittest.TestCase):
    def test_a_control_in_its_place_gives_its_centre(self):
        self.assertEqual(changed().usable("frmSelectPrn", "disSel").centre, (52, 200))

    def test_a_control_a_user_cannot_reach_stops_the_script_with_its_name(self):
        cases = [
            (dict(gone=None), "window frmSelectPrn has no control disSel"),
            (dict(x=300), "control disSel of window frmSelectPrn lies outside the window"),
            (dict(shown=False), "control disSel of window frmSelectPrn is not shown"),
            (dict(reached=False, coveredBy="prnSel"),
             "control disSel of window frmSelectPrn is covered by prnSel"),
        ]
        for fields, message in cases:
            with self.subTest(message):
                with self.assertRaises(LayoutError) as caught:
                    changed(**fields).usable("frmSelectPrn", "disSel")
                self.assertTrue(str(caught.exception).startswith(message), str(caught.exception))

    def test_a_window_without_a_role_is_known_by_its_title_and_size_else_by_either_alone(self):
        data = copy.deepcopy(SMALL)
        data["windows"]["frmSplash"] = {"title": "", "width": 320, "height": 211, "controls": {}}
        data["windows"]["frmSelectPrnS7"] = {"title": "Super 7 selections and print",
                                             "width": 265, "height": 233, "controls": {}}
        layout = Layout(data)
        cases = [
            (("Number of 649 selections and Print", 265, 233), "frmSelectPrn"),
            (("", 320, 211), "frmSplash"),
            (("Number of 649 selections and Print", 320, 211), "frmSplash"),
            (("Number of 649 selections and Print", 265, 400), "frmSelectPrn"),
            (("Numora INET 1.6", 265, 233), None),   # two windows of that size: a message box
            (("Numora INET 1.6", 200, 100), None),
        ]
        for (title, width, height), name in cases:
            with self.subTest(title=title, size=(width, height)):
                self.assertEqual(layout.named(title, width, height), name)

    def test_a_window_the_program_does_not_have_is_named(self):
        with self.assertRaisesRegex(LayoutError, "the program has no window frmNone"):
            changed().usable("frmNone", "disSel")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *UNITTEST_ARGS], verbosity=2)

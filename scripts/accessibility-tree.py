#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Prints the AT-SPI tree of a running Lumo Hangman as a screen reader finds it: role, name,
# description, notable states and a push button's actions. --all also prints what is not shown.
# Used by scripts/accessibility-tree.sh.
import sys, pyatspi

def states(acc):
    s = acc.getState()
    out = []
    for st, label in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SENSITIVE, None),
                      (pyatspi.STATE_SHOWING, None), (pyatspi.STATE_CHECKED, "checked"),
                      (pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_ACTIVE, "active")):
        if label and s.contains(st):
            out.append(label)
    if not s.contains(pyatspi.STATE_SENSITIVE):
        out.append("unavailable")
    return out

def visible(acc):
    s = acc.getState()
    return s.contains(pyatspi.STATE_SHOWING) or s.contains(pyatspi.STATE_VISIBLE) or acc.getRole() == pyatspi.ROLE_APPLICATION

def dump(acc, depth, only_visible):
    try:
        if only_visible and not visible(acc):
            return
        line = "  " * depth + "[%s] %r" % (acc.getRoleName(), acc.name)
        if acc.description:
            line += " — %r" % acc.description
        st = states(acc)
        if st:
            line += " (" + ", ".join(st) + ")"
        try:
            act = acc.queryAction()
            names = [act.getName(i) for i in range(act.nActions)]
            if names and acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and depth > 0:
                line += " actions=" + ",".join(names)
        except NotImplementedError:
            pass
        try:
            txt = acc.queryText()
            t = txt.getText(0, -1)
            if t and t != acc.name:
                line += " text=%r" % t
        except NotImplementedError:
            pass
        print(line)
        for child in acc:
            if child is not None:
                dump(child, depth + 1, only_visible)
    except Exception as e:
        print("  " * depth + "<error %s>" % e)

from gi.repository import Atspi
# A fresh reader process would otherwise trust states cached before this moment.
pyatspi.setCacheLevel(Atspi.Cache.NONE)
desktop = pyatspi.Registry.getDesktop(0)
only_visible = "--all" not in sys.argv
for app in desktop:
    if app is not None and app.name == "Lumo Hangman":
        dump(app, 0, only_visible)

#!/usr/bin/env python3
"""The layering check against probe includes: each one alone in a tree of
its own, checked with the real rules, must pass or fail as the layers say.

    check_layering_test.py SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
CHECKER = os.path.join(SOURCE_DIR, 'cmake', 'check_layering.py')
RULES = os.path.join(SOURCE_DIR, 'cmake', 'layers.txt')

# (file, include as written, allowed)
PROBES = [
    # upwards, one layer and more
    ('model/probe.cpp', '"persistence/line_check.h"', False),
    ('model/probe.h', '"app/document.h"', False),
    ('persistence/probe.cpp', '"app/document.h"', False),
    ('persistence/probe.cpp', '"reports/catalog.h"', False),
    ('app/probe.cpp', '"reports/catalog.h"', False),
    ('app/probe.cpp', '"dialogs/main_window.h"', False),
    ('app/probe.cpp', '"form/form_view.h"', False),
    ('dialogs/probe.cpp', '"form/form_view.h"', False),
    ('platform/probe.cpp', '"model/cat.h"', False),
    ('platform/probe.cpp', '"app/rosk_app.h"', False),
    # sideways
    ('reports/probe.cpp', '"dialogs/main_window.h"', False),
    ('reports/probe.cpp', '"form/form_view.h"', False),
    ('reports/probe.cpp', '"mail/send_mail.h"', True),
    ('mail/probe.cpp', '"reports/report_frame.h"', False),
    ('dialogs/probe.cpp', '"reports/catalog.h"', False),
    ('form/probe.cpp', '"reports/catalog.h"', False),
    ('mail/probe.cpp', '"model/cat.h"', False),
    ('mail/probe.cpp', '"persistence/show_file.h"', False),
    ('mail/probe.cpp', '"app/app_settings.h"', False),
    ('app/probe.cpp', '"mail/send_mail.h"', False),
    # below the bottom of model and persistence: only the bottom files
    ('model/probe.cpp', '"platform/host.h"', False),
    ('persistence/probe.cpp', '"platform/host.h"', False),
    ('persistence/probe.cpp', '"platform/settings_store.h"', False),
    # the bottom layer includes only itself
    ('platform/format.cpp', '"platform/host.h"', False),
    ('persistence/text_log.cpp', '"persistence/line_check.h"', False),
    ('persistence/text_log.h', '"model/cat.h"', False),
    # written relative to the file, or in angle brackets
    ('dialogs/probe.cpp', '"../reports/catalog.h"', False),
    ('model/probe.cpp', '<persistence/show_file.h>', False),
    # an exception holds for its own file only
    ('app/app_settings.h', '"mail/mail_time_limits.h"', True),
    ('app/app_settings.cpp', '"mail/mail_time_limits.h"', False),
    # the headless driver is the top of the core: nothing below it reaches
    # it, nor does the window
    ('menus/probe.cpp', '"headless/form_session.h"', False),
    ('form/probe.cpp', '"headless/scripted_host.h"', False),
    ('platform/probe.cpp', '"headless/recording_device.h"', False),
    ('ui/probe.cpp', '"headless/scripted_host.h"', False),
    ('headless/probe.cpp', '"menus/menu_tree.h"', True),
    ('headless/probe.cpp', '"reports/report_job.h"', True),
    ('cli/probe.cpp', '"headless/form_replay.h"', True),
    # the readers' opener and limits are the bottom's; the logo's exception
    # holds for the decoder's header alone
    ('model/probe.cpp', '"platform/regular_file.h"', True),
    ('persistence/probe.cpp', '"platform/regular_file.h"', True),
    ('platform/whole_file.cpp', '"persistence/read_limits.h"', True),
    ('platform/probe.cpp', '"persistence/line_reader.h"', False),
    ('persistence/dib.h', '"platform/canvas.h"', True),
    ('persistence/dib.cpp', '"platform/canvas.h"', False),
    # Qt in the core
    ('model/probe.cpp', '<QString>', False),
    ('reports/probe.h', '<QtGui/QPainter>', False),
    ('platform/probe.cpp', '<qstring.h>', False),
    # downwards, within a layer, the bottom, the standard library
    ('model/probe.cpp', '"model/cat.h"', True),
    ('model/probe.cpp', '"platform/format.h"', True),
    ('model/probe.cpp', '"platform/clock.h"', True),
    ('model/data/probe.inc', '"model/cat.h"', True),
    ('persistence/probe.cpp', '"model/cat.h"', True),
    ('persistence/probe.cpp', '"persistence/text_log.h"', True),
    ('app/probe.cpp', '"persistence/show_file.h"', True),
    ('app/probe.cpp', '"platform/host.h"', True),
    ('app/probe.cpp', '"model/cat.h"', True),
    ('reports/probe.cpp', '"app/document.h"', True),
    ('reports/probe.cpp', '"persistence/text_log.h"', True),
    ('reports/probe.cpp', '"model/cat.h"', True),
    ('dialogs/probe.cpp', '"app/rosk_app.h"', True),
    ('form/probe.cpp', '"dialogs/main_window.h"', True),
    ('form/probe.cpp', '"app/document.h"', True),
    ('form/probe.cpp', '"platform/canvas.h"', True),
    ('mail/probe.cpp', '"platform/settings_store.h"', True),
    ('mail/probe.cpp', '"persistence/text_log.h"', True),
    ('platform/probe.cpp', '"platform/format.h"', True),
    ('platform/clock.cpp', '"platform/format.h"', True),
    ('dialogs/probe.cpp', '"probe.h"', True),
    ('reports/probe.cpp', '<string>', True),
    ('mail/probe.cpp', '<sys/socket.h>', True),
    # above the Qt line: Qt, and the direction between the folders there
    ('ui/probe.cpp', '<QWidget>', True),
    ('ui/probe.cpp', '"form/form_view.h"', True),
    ('ui/probe.cpp', '"ui/paint/qt_canvas.h"', True),
    ('ui/paint/probe.cpp', '<QPainter>', True),
    ('ui/paint/probe.cpp', '"platform/canvas.h"', True),
    ('ui/paint/probe.cpp', '"ui/main_window.h"', False),
    ('ui/paint/probe.cpp', '"form/form_view.h"', False),
    # the tool's commands include no Qt; the tool with Qt gives it them
    ('cli/draw/probe.cpp', '"ui/paint/pdf_device.h"', True),
    ('cli/draw/probe.cpp', '<QImage>', True),
    ('cli/draw/probe.cpp', '"cli/command.h"', True),
    ('cli/draw/probe.cpp', '"ui/main_window.h"', False),
    ('cli/probe.cpp', '"ui/paint/pdf_device.h"', False),
    ('cli/probe.cpp', '<QString>', False),
    ('cli/probe.cpp', '"cli/draw/cli_qt_services.h"', False),
    ('cli/probe.cpp', '"headless/menu_runner.h"', True),
    ('cli/probe.cpp', '"ui/main_window.h"', False),
    ('cli/draw/cli_qt_services.cpp', '"ui/qt_settings_store.h"', True),
    ('cli/cli_mail_settings.cpp', '"ui/qt_settings_store.h"', False),
    ('keyring/probe.cpp', '"platform/secret_store.h"', True),
    ('keyring/probe.cpp', '"app/rosk_app.h"', False),
    ('ui/probe.cpp', '"cli/command.h"', False),
    # the core reaches none of them, nor the generators
    ('form/probe.cpp', '"ui/form_widget.h"', False),
    ('reports/probe.cpp', '"ui/paint/pdf_device.h"', False),
    ('app/probe.cpp', '"cli/command.h"', False),
    ('model/probe.cpp', '"tools/generator.h"', False),
    ('tools/probe.cpp', '"app/document.h"', True),
    ('tools/probe.cpp', '"form/form_view.h"', False),
    ('tools/probe.cpp', '<QString>', False),
]


def check(files, links=''):
    with tempfile.TemporaryDirectory() as top:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(top, path)), exist_ok=True)
            with open(os.path.join(top, path), 'w', encoding='utf-8') as out:
                out.write(text)
        run = subprocess.run([sys.executable, CHECKER, top, links, '--rules', RULES],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


class LayeringCheck(unittest.TestCase):
    def test_probe_includes(self):
        for path, included, allowed in PROBES:
            with self.subTest(path=path, include=included):
                status, output = check({path: f'#pragma once\n\n#include {included}\n'})
                self.assertEqual(status, 0 if allowed else 1, output)
                if not allowed:
                    self.assertIn(f'{path}:3: #include {included}', output)

    def test_every_wrong_include_is_named(self):
        status, output = check({'model/a.cpp': '#include "app/document.h"\n',
                                'model/b.cpp': '// #include "app/x.h" in a comment\n  #  include "reports/catalog.h"\n'})
        self.assertEqual(status, 1, output)
        self.assertIn('model/a.cpp:1:', output)
        self.assertIn('model/b.cpp:2:', output)
        self.assertNotIn('model/b.cpp:1:', output)

    def test_a_qt_library_in_the_core_link_line(self):
        for links, allowed in [('', True), ('pthread', True), ('Qt6::Core', False), ('m;Qt6::Gui', False),
                               ('/usr/lib/libQt6Core.so', False)]:
            with self.subTest(links=links):
                status, output = check({'model/a.cpp': '#include <string>\n'}, links)
                self.assertEqual(status, 0 if allowed else 1, output)


if __name__ == '__main__':
    unittest.main()

#!/usr/bin/env python3
"""The translation check finds what it is there for, on small trees made in a temporary folder."""
import pathlib
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "translations"))
import check_ts  # noqa: E402

LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "/usr/lib/qt6/bin/lupdate"


def ts(messages):
    body = "".join(f"<message><source>{source}</source>{translation}</message>" for source, translation in messages)
    return ('<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="de">'
            f"<context><name>C</name>{body}</context></TS>")


class CheckTs(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text), encoding="utf-8")
        return path

    def test_every_entry_must_be_finished_with_its_values(self):
        cases = [
            ("<translation>Fertig %1</translation>", None),
            ('<translation type="unfinished">Halb %1</translation>', "unfinished"),
            ('<translation type="vanished">Alt %1</translation>', "vanished"),
            ("<translation> </translation>", "empty"),
            ("<translation>Ohne Wert</translation>", "other %n"),
            ("<translation>Zwei %1 %2</translation>", "other %n"),
        ]
        for translation, problem in cases:
            path = self.write("vardex_de.ts", ts([("Szöveg %1", translation)]))
            found = check_ts.check_finished(path)
            if problem is None:
                self.assertEqual(found, [], translation)
            else:
                self.assertEqual(len(found), 1, translation)
                self.assertIn(problem, found[0])

    def test_a_marked_text_missing_from_a_ts_file_fails(self):
        self.write("src/gui/panel.cpp", '''
            #include <QObject>
            class Panel : public QObject { Q_OBJECT
                void f() { tr("Kész"); tr("Új"); }
            };
            ''')
        self.write("src/texts/table.cpp", 'const char* t = QT_TRANSLATE_NOOP("MessageText", "Hiba");\n')
        entries = [("Kész", "<translation>Fertig</translation>")]
        path = self.write("vardex_de.ts", ts(entries).replace("<name>C</name>", "<name>Panel</name>"))
        found = check_ts.check_complete([path], LUPDATE, self.root)
        self.assertEqual(len(found), 2, found)
        self.assertIn("'Hiba'", found[0])
        self.assertIn("'Új'", found[1])

    def test_a_visible_literal_in_a_converted_room_fails(self):
        self.write("translations/converted_rooms.txt", "# rooms\nsrc/gui/done\n")
        self.write("src/gui/done/a.cpp", '''
            label->setText(QStringLiteral("Mentés kész"));
            box->setObjectName(QStringLiteral("mentes kesz"));
            title(QStringLiteral("Nyelv / Language")); // i18n: the same in every language
            port(QStringLiteral("127.0.0.1:4532"));
            name(QStringLiteral("Hiba!"));
            note(QString::fromUtf8("Kész"));
            ''')
        self.write("src/gui/later/b.cpp", 'label->setText(QStringLiteral("Még nincs kész"));\n')
        found = check_ts.check_rooms(self.root)
        self.assertEqual([problem.split(": ", 1)[0] for problem in found], ["src/gui/done/a.cpp:2", "src/gui/done/a.cpp:6", "src/gui/done/a.cpp:7"])


if __name__ == "__main__":
    unittest.main()

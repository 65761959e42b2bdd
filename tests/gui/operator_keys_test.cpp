// The keys beside the buttons, pressed as real key events where the operator's cursor stands: the
// panels, the entry lists, the map, the way between the entry and the list and the corrections of
// a logged QSO, each with where the cursor is afterwards.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QShortcut>
#include <QTest>

#include "core/log/log_line.hpp"
#include "gui/app/guide_panel.hpp"
#include "gui/app/language.hpp"
#include "gui/support/gui_fixture.hpp"

using vardex::gui::NoticeKind;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::WidgetDriver;

namespace {

// The own station and the log panel open, mode CW: a QSO may be typed.
void ready(WidgetDriver& f) {
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("Joe"), 2);
    f.open_log();
    f.pick("mod_combo", 2);
}

// A key pressed where the cursor stands, as the keyboard sends it.
void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(code), modifiers);
}

// One QSO typed from the callsign on and logged by Enter.
void enter_qso(const WidgetDriver& f, const QString& time, const QString& call, const QString& locator) {
    f.type("log_ido", time);
    f.type("kapott_hivojel_text", call);
    f.type("kapott_QRA_text", locator);
    key(Qt::Key_Return);
}

QString focus_name() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

QString field_of(const WidgetDriver& f, int row, vardex::Column column) {
    return vardex::gui::testing::text_of(
        std::string(vardex::field(f.contest_log().at(static_cast<std::size_t>(row)), column)));
}

} // namespace

class OperatorKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    void each_key_shows_its_place_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("panel");  // the panel shown afterwards
        QTest::addColumn<QString>("cursor"); // where the cursor is: a control, or the panel it is in
        const int alt = Qt::AltModifier;
        QTest::newRow("F1 guide") << int(Qt::Key_F1) << 0 << "help_keret"
                                  << "help_text";
        QTest::newRow("Alt+U guide") << int(Qt::Key_U) << alt << "help_keret"
                                     << "help_text";
        QTest::newRow("Alt+L log") << int(Qt::Key_L) << alt << "log_keret"
                                   << "kapott_hivojel_text";
        QTest::newRow("Alt+A data sheet") << int(Qt::Key_A) << alt << "adat_keret"
                                          << "adat_keret";
        QTest::newRow("Alt+J report") << int(Qt::Key_J) << alt << "riport_keret"
                                      << "riport_keret";
        QTest::newRow("Alt+M mode list") << int(Qt::Key_M) << alt << "log_keret"
                                         << "mod_combo";
        QTest::newRow("Alt+S rule list") << int(Qt::Key_S) << alt << "log_keret"
                                         << "szabaly_combo";
        QTest::newRow("Alt+T map") << int(Qt::Key_T) << alt << "log_keret"
                                   << "kapott_sorszam_text";
    }
    void each_key_shows_its_place() {
        QFETCH(int, code);
        QFETCH(int, modifiers);
        QFETCH(QString, panel);
        QFETCH(QString, cursor);
        FormFixture f;
        ready(f);
        enter_qso(f, QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        f.type("kapott_hivojel_text", QStringLiteral("OK2A"));
        f.field("kapott_sorszam_text")->setFocus();
        f.dialogs.reset();

        key(code, Qt::KeyboardModifiers(modifiers));
        QVERIFY2(f.find(panel.toLatin1().constData())->isVisible(), qPrintable(panel));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY2(focus->objectName() == cursor || f.find(cursor.toLatin1().constData())->isAncestorOf(focus),
                 qPrintable(focus_name()));
        QVERIFY(f.dialogs.messages.isEmpty());
        // Nothing of the QSO being typed was lost on the way, whatever panel was shown.
        QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("OK2A"));
    }

    // Alt+T, or a click on "Térkép": the map opens and the next letter goes where the operator was
    // typing.
    void the_map_leaves_the_typing_where_it_was() {
        FormFixture f;
        ready(f);
        f.type("kapott_hivojel_text", QStringLiteral("OK1"));
        f.click("map_cmd");
        QVERIFY(f.find("map_panel")->isVisible());
        QCOMPARE(QApplication::activeWindow(), f.form.get());
        key(Qt::Key_K);
        QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("OK1K"));
        f.find("map_panel")->close();
        key(Qt::Key_T, Qt::AltModifier);
        QVERIFY(f.find("map_panel")->isVisible());
        key(Qt::Key_K);
        QCOMPARE(f.field("kapott_hivojel_text")->text(), QStringLiteral("OK1KK"));
    }

    // A key's refusal to open a panel is told on the status line, never in a box.
    void a_panel_key_refuses_on_the_status_line() {
        FormFixture f;
        f.open_log();
        f.field("kapott_hivojel_text")->setFocus();
        key(Qt::Key_J, Qt::AltModifier);
        QVERIFY(f.find("log_keret")->isVisible());
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.dialogs.notices.size(), 1);
        QCOMPARE(f.dialogs.notices.front().second, NoticeKind::warning);
        QCOMPARE(focus_name(), QStringLiteral("kapott_hivojel_text"));
    }

    // A correction by keys: Ctrl+L to the list, an arrow, Enter, the new locator, F3 and Yes.
    void a_correction_by_keys() {
        FormFixture f;
        ready(f);
        enter_qso(f, QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        enter_qso(f, QStringLiteral("20110315121000"), QStringLiteral("OK1KKL"), QStringLiteral("JO70AA"));
        enter_qso(f, QStringLiteral("20110315122000"), QStringLiteral("OK1KKM"), QStringLiteral("JO70AA"));
        f.dialogs.reset();
        QCOMPARE(focus_name(), QStringLiteral("kapott_hivojel_text"));

        key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(focus_name(), QStringLiteral("log_lista"));
        QCOMPARE(f.log()->selected_row(), 2); // the newest QSO
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        QCOMPARE(focus_name(), QStringLiteral("kapott_hivojel_text"));
        QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00002"));
        QCOMPARE(f.find<QLabel>("duplicate_label")->text(), QString()); // not a repeat of itself

        f.type("kapott_QRA_text", QStringLiteral("JN97AA"));
        f.dialogs.answers.enqueue(false);
        key(Qt::Key_F3); // answered No: nothing changes, the fields keep the edit
        QCOMPARE(f.dialogs.questions.last().question_text,
                 QStringLiteral("Felulírja a(z) 00002 sorszámu QSO-t?"));
        QCOMPARE(field_of(f, 1, vardex::log_columns::received_locator), QStringLiteral("JO70AA"));
        QCOMPARE(f.field("kapott_QRA_text")->text(), QStringLiteral("JN97AA"));

        f.dialogs.answers.enqueue(true);
        key(Qt::Key_F3); // the cursor still in the locator: its distance is worked out first
        QCOMPARE(f.contest_log().size(), std::size_t{3});
        QCOMPARE(field_of(f, 1, vardex::log_columns::received_locator), QStringLiteral("JN97AA"));
        QCOMPARE(field_of(f, 1, vardex::log_columns::distance), QStringLiteral("00093"));
        // Cleared as "Törlés" clears: Enter can not log the corrected QSO a second time.
        QCOMPARE(f.field("kapott_hivojel_text")->text(), QString());
        QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00004"));
        QCOMPARE(f.find<QLabel>("duplicate_label")->text(), QString());
        QCOMPARE(focus_name(), QStringLiteral("kapott_hivojel_text"));
        QVERIFY(f.dialogs.messages.isEmpty());

        // Back in the list on the QSO written, Ctrl+L again to the callsign.
        key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(f.log()->selected_row(), 1);
        key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(focus_name(), QStringLiteral("kapott_hivojel_text"));
    }

    void delete_and_f2_by_keys() {
        FormFixture f;
        ready(f);
        enter_qso(f, QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        enter_qso(f, QStringLiteral("20110315121000"), QStringLiteral("OK1KKL"), QStringLiteral("JO70AA"));
        f.dialogs.reset();

        // F2 in the entry with nothing picked: told on the status line.
        key(Qt::Key_F2);
        QCOMPARE(f.dialogs.notices.last(),
                 std::make_pair(QStringLiteral("Nincs kijelölt QSO!"), NoticeKind::warning));
        QVERIFY(f.dialogs.messages.isEmpty());

        key(Qt::Key_L, Qt::ControlModifier);
        key(Qt::Key_F2); // F2 in the list, as Enter
        QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00002"));
        QCOMPARE(focus_name(), QStringLiteral("kapott_hivojel_text"));

        key(Qt::Key_L, Qt::ControlModifier);
        f.dialogs.answers.enqueue(true);
        key(Qt::Key_Delete);
        QCOMPARE(f.dialogs.questions.last().question_text, QStringLiteral("Törli a kijelölt QSO-t?"));
        QCOMPARE(f.contest_log().size(), std::size_t{1});
        // The entry held the deleted QSO: it is cleared for the next one.
        QCOMPARE(f.field("kapott_hivojel_text")->text(), QString());
        QCOMPARE(f.field("log_sorszam_text")->text(), QStringLiteral("00002"));
        QCOMPARE(focus_name(), QStringLiteral("kapott_hivojel_text"));

        // F3 with a serial not in the log: told on the status line, no question.
        const qsizetype questions = f.dialogs.questions.size();
        key(Qt::Key_F3);
        QCOMPARE(f.dialogs.questions.size(), questions);
        QCOMPARE(f.dialogs.status_line, QStringLiteral("Nincs kijelölt QSO!"));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // "QSO felülírás" keeps the fields as specified, but says nothing of a repeat of the QSO itself.
    void the_overwrite_button_warns_of_no_repeat_of_itself() {
        FormFixture f;
        ready(f);
        enter_qso(f, QStringLiteral("20110315120000"), QStringLiteral("OK1KKK"), QStringLiteral("JO70AA"));
        f.select_row(0);
        f.click("edit_cmd");
        f.dialogs.answers.enqueue(true);
        f.click("log_felulir_cmd");
        QCOMPARE(f.field("kapott_hivojel_text")->text().trimmed(), QStringLiteral("OK1KKK"));
        QCOMPARE(f.find<QLabel>("duplicate_label")->text(), QString());
    }

    // The guide of every language names every key the window answers (the German one by the
    // names of a German keyboard), and each language has a guide of its own.
    void every_key_is_in_the_guide() {
        FormFixture f;
        const QList<QShortcut*> shortcuts = f.form->findChildren<QShortcut*>();
        QVERIFY(shortcuts.size() >= 10);
        const QList<std::pair<QString, QString>> german = {
            {QStringLiteral("Ctrl+"), QStringLiteral("Strg+")},
            {QStringLiteral("Space"), QStringLiteral("Leertaste")},
            {QStringLiteral("Down"), QStringLiteral("Runter")},
            {QStringLiteral("Up"), QStringLiteral("Hoch")},
            {QStringLiteral("Del"), QStringLiteral("Entf")},
            {QStringLiteral("Home"), QStringLiteral("Pos1")}};
        QStringList guides;
        vardex::gui::ProgramLanguage language;
        for (const std::string& code : {std::string("hu"), std::string("en"), std::string("de")}) {
            QVERIFY(language.use(code, QStringLiteral(VARDEX_QM_DIR)));
            const QString guide = vardex::gui::GuidePanel::guide_text();
            QVERIFY2(!guides.contains(guide), code.c_str());
            guides << guide;
            for (const QShortcut* shortcut : shortcuts) {
                for (const QKeySequence& sequence : shortcut->keys()) {
                    QString name = sequence.toString(QKeySequence::PortableText);
                    if (code == "de") {
                        for (const auto& [portable, shown] : german) {
                            name.replace(portable, shown);
                        }
                    }
                    QVERIFY2(guide.contains(name), qPrintable(QString::fromStdString(code) + u' ' + name));
                }
            }
        }
    }

    // Every QSO logged by Enter stands whole at the bottom of a list that has begun to scroll.
    void a_new_line_is_shown_whole() {
        FormFixture f;
        ready(f);
        f.form->resize(f.form->minimumSizeHint());
        auto* list = f.find<QAbstractItemView>("log_lista");
        for (int i = 0; i < 30; ++i) {
            enter_qso(f, QStringLiteral("201103151200%1").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("OK1K%1").arg(i), QStringLiteral("JO70AA"));
            const QRect row = list->visualRect(list->model()->index(i, 0));
            QVERIFY2(list->viewport()->rect().contains(row), qPrintable(QString::number(i)));
        }
        QVERIFY(list->verticalScrollBar()->value() > 0);
    }
};

QTEST_MAIN(OperatorKeysTest)
#include "operator_keys_test.moc"

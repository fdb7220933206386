// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in each interface language: no Japanese in the English interface but the
// language's own name, no untranslated English in the Japanese one.
#include "interface_language.h"
#include "language_rules.h"
#include "test_language.h"
#include "visible_texts.h"
#include "window_walk.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The language menu names each language in itself.
bool isLanguageName(const QString& text) {
    for (int language = 0; language < uiLanguageCodes().size(); ++language)
        if (text == uiLanguageName(language) || text == languageMenuCaption(language, uiLanguage()))
            return true;
    return false;
}

// "window: control: kind: text" for each text the rule finds wrong.
QStringList wrongTexts(int language) {
    QStringList wrong;
    const QStringList missing = walkEveryWindow(language, [&](const QString& name, QWidget* w) {
        for (const VisibleText& shown : visibleTexts(w)) {
            const bool bad =
                language == kLanguageEnglish
                    ? (holdsJapanese(shown.text) || !followsEnglishConventions(shown.text)) &&
                          !isLanguageName(shown.text)
                    : !untranslatedWords(shown.text).isEmpty() && !isLanguageName(shown.text);
            if (bad)
                wrong << name + QStringLiteral(": ") + shown.where + QStringLiteral(": ") +
                             shown.text;
        }
    });
    for (const QString& name : missing)
        wrong << name + QStringLiteral(": not shown");
    wrong.removeDuplicates();
    for (const QString& line : wrong)
        qWarning("%s", qPrintable(line));
    return wrong;
}

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Publish to Calendar reads the calendar remembered in the settings folder.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void cleanup() { useLanguage(kLanguageJapanese); }

    void rulesTellTheLanguages() {
        QVERIFY(holdsJapanese(u"ファイル(&F)"_qs));
        QVERIFY(holdsJapanese(u"Save・"_qs));
        QVERIFY(!holdsJapanese(u"Save As... (Ctrl+Shift+S)"_qs));
        QCOMPARE(untranslatedWords(u"名前を付けて保存(&A)..."_qs), QStringList());
        QCOMPARE(untranslatedWords(u"サイズ M1 / ORG、OK"_qs), QStringList());
        QCOMPARE(untranslatedWords(u"/tmp/days/平日.dts を開けません"_qs), QStringList());
        QCOMPARE(untranslatedWords(u"A4 Extra (2x3) #00ff00"_qs), QStringList());
        QCOMPARE(untranslatedWords(u"Start Time"_qs), (QStringList{u"Start"_qs, u"Time"_qs}));
        QCOMPARE(untranslatedWords(u"開始 Time"_qs), QStringList{u"Time"_qs});
        QVERIFY(followsEnglishConventions(u"Stop &Alarm Sound"_qs));
        QVERIFY(followsEnglishConventions(u"Start ← Previous End && (Q)"_qs));
        QVERIFY(!followsEnglishConventions(u"Size M2 (&N)"_qs));
        QVERIFY(!followsEnglishConventions(u"Start <- Previous End"_qs));
    }

    void englishWindowsShowNoJapanese() {
        const QStringList wrong = wrongTexts(kLanguageEnglish);
        QVERIFY2(wrong.isEmpty(), "the texts above");
    }

    void japaneseWindowsShowNoUntranslatedEnglish() {
        const QStringList wrong = wrongTexts(kLanguageJapanese);
        QVERIFY2(wrong.isEmpty(), "the texts above");
    }

private:
    QTemporaryDir config;
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"

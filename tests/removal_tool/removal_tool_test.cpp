// SPDX-License-Identifier: GPL-3.0-or-later
#include "removal_texts.h"
#include "removal_window.h"
#include "remove_settings.h"
#include "scripted_prompter.h"
#include "settings_location.h"
#include "test_language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Each test gets its own HOME and XDG_CONFIG_HOME, read by QStandardPaths on every call.
class RemovalToolTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void removesFileSettingsFolderAndLoneMakerFolder();
    void keepsMakerFolderBesideAnotherProduct();
    void keepsSettingsFolderHoldingOtherFiles();
    void secondRunReportsAlreadyDeleted();
    void missingSettingsFolderIsAlreadyDeleted();
    void undeletableSettingsFileIsNotReportedAsDeleted();
    void cancelAndCloseDeleteNothing();
    void windowTextsAndGeometry();

private:
    QString configRoot() const { return config_->path(); }
    void createSettings() const;
    ScriptedPrompter::Prompt runOk();

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QTemporaryDir> config_;
};

void RemovalToolTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid() && config_->isValid());
    qputenv("HOME", home_->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    QCOMPARE(settings_location::configRoot(), configRoot());
}

void RemovalToolTest::createSettings() const {
    QVERIFY(QDir().mkpath(settings_location::productFolder()));
    QFile file(settings_location::environmentFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("_JOSCHEDULER_ENV");
}

// Presses OK on a fresh window and returns the one message it showed.
ScriptedPrompter::Prompt RemovalToolTest::runOk() {
    ScriptedPrompter prompter;
    RemovalWindow form(prompter);
    form.show();
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    [&] { QCOMPARE(prompter.asked.size(), 1); }();
    [&] { QVERIFY(!form.isVisible()); }();
    return prompter.asked.value(0);
}

void RemovalToolTest::removesFileSettingsFolderAndLoneMakerFolder() {
    createSettings();
    // The remembered calendar is a settings file of the program too.
    QFile calendar(settings_location::calendarFile());
    QVERIFY(calendar.open(QIODevice::WriteOnly));
    calendar.close();
    QCOMPARE(removal::removeSettings(), int(removal::RemoveDone));
    QVERIFY(!QFileInfo::exists(settings_location::environmentFile()));
    QVERIFY(!QFileInfo::exists(settings_location::productFolder()));
    QVERIFY(!QFileInfo::exists(settings_location::makerFolder()));
    QVERIFY(QFileInfo(configRoot()).isDir());

    createSettings();
    const auto shown = runOk();
    QCOMPARE(shown.title, QStringLiteral("DelTdmkCfg ver 1.0"));
    QCOMPARE(shown.text, QStringLiteral("タイドマーク設定ファイルを削除しました。"));
    QCOMPARE(shown.buttons, PromptButtons::Ok);
    QVERIFY(!QFileInfo::exists(settings_location::makerFolder()));
}

void RemovalToolTest::keepsMakerFolderBesideAnotherProduct() {
    createSettings();
    const QString other = settings_location::makerFolder() + QStringLiteral("/OtherProduct");
    QVERIFY(QDir().mkpath(other));
    const auto shown = runOk();
    QCOMPARE(shown.text, removal::deletedText());
    QVERIFY(!QFileInfo::exists(settings_location::productFolder()));
    QVERIFY(QFileInfo(other).isDir());
}

void RemovalToolTest::keepsSettingsFolderHoldingOtherFiles() {
    createSettings();
    QFile keep(settings_location::productFolder() + QStringLiteral("/notes.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    QCOMPARE(removal::removeSettings(), int(removal::RemoveFailed));
    QVERIFY(!QFileInfo::exists(settings_location::environmentFile()));
    QVERIFY(QFileInfo::exists(keep.fileName()));
    QVERIFY(QFileInfo(settings_location::makerFolder()).isDir());
    // The settings file itself is gone, so the user is told it was deleted.
    QCOMPARE(runOk().text, removal::deletedText());
}

void RemovalToolTest::secondRunReportsAlreadyDeleted() {
    createSettings();
    QCOMPARE(runOk().text, removal::deletedText());
    QCOMPARE(removal::removeSettings(), int(removal::MakerFolderMissing));
    const auto shown = runOk();
    QCOMPARE(shown.title, removal::toolCaption);
    QCOMPARE(shown.text, QStringLiteral("タイドマーク設定ファイルを既に削除されています。"));
}

void RemovalToolTest::missingSettingsFolderIsAlreadyDeleted() {
    QVERIFY(QDir().mkpath(settings_location::makerFolder()));
    QCOMPARE(removal::removeSettings(), int(removal::SettingsFolderMissing));
    QCOMPARE(runOk().text, removal::alreadyDeletedText());
    QVERIFY(QFileInfo(settings_location::makerFolder()).isDir());
}

void RemovalToolTest::undeletableSettingsFileIsNotReportedAsDeleted() {
    // A non-empty folder under the file's name cannot be deleted as a file, not even
    // by root.
    QVERIFY(QDir().mkpath(settings_location::environmentFile() + QStringLiteral("/inside")));
    const auto shown = runOk();
    QVERIFY(shown.text.endsWith(removal::notDeletedText()));
    QVERIFY(shown.text.startsWith(QDir::toNativeSeparators(settings_location::environmentFile())));
    QCOMPARE(shown.icon, PromptIcon::Error);
}

void RemovalToolTest::cancelAndCloseDeleteNothing() {
    createSettings();
    ScriptedPrompter prompter;
    {
        RemovalWindow form(prompter);
        form.show();
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cancelButton")),
                          Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }
    {
        RemovalWindow form(prompter);
        form.show();
        QVERIFY(form.close());
    }
    QVERIFY(prompter.asked.isEmpty());
    QVERIFY(QFileInfo::exists(settings_location::environmentFile()));
}

void RemovalToolTest::windowTextsAndGeometry() {
    ScriptedPrompter prompter;
    RemovalWindow form(prompter);
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("DelTdmkCfg ver 1.0"));
    QCOMPARE(form.size(), QSize(369, 118));
    auto* label = form.findChild<QLabel*>(QStringLiteral("questionLabel"));
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("okButton"));
    auto* cancel = form.findChild<QPushButton*>(QStringLiteral("cancelButton"));
    QVERIFY(label && ok && cancel);
    QCOMPARE(label->text(), QStringLiteral("タイドマーク 設定 ファイル を削除します。"));
    QCOMPARE(ok->text(), QStringLiteral("O K"));
    QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
    QCOMPARE(label->geometry(), QRect(32, 16, 298, 20));
    QCOMPARE(ok->geometry(), QRect(32, 56, 113, 33));
    QCOMPARE(cancel->geometry(), QRect(217, 56, 113, 33));
    // The label's text fits its design width in the Japanese font.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    if (qEnvironmentVariableIsSet("TIDEMARK_SCREENSHOTS"))
        form.grab().save(QStringLiteral("/tmp/deltdmkcfg.png"));

    // The spaced "O K" is the Japanese caption; English reads "OK".
    useLanguage(kLanguageEnglish);
    RemovalWindow english(prompter);
    QCOMPARE(english.findChild<QPushButton*>(QStringLiteral("okButton"))->text(), u"OK"_qs);
    useLanguage(kLanguageJapanese);
}

QTEST_MAIN(RemovalToolTest)
#include "removal_tool_test.moc"

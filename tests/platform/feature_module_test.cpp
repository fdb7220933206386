// SPDX-License-Identifier: GPL-3.0-or-later
#include "feature_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

// The loader finds the build tree's modules, resolves an entry that works, and reports a
// missing module or entry instead of crashing.
class FeatureModuleTest : public QObject {
    Q_OBJECT
private slots:
    void findsTheBuildTreesModuleFolder() {
        QCOMPARE(feature_module::folder(), QDir(feature_module::folder()).absolutePath());
        QVERIFY(QDir(feature_module::folder()).exists());
    }

    void callsAnEntryOfALoadedModule() {
        QString error;
        using Answer = int(int);
        auto* answer = feature_module::entry<Answer>(QStringLiteral("tdmk_test_module"),
                                                     "tidemarkTestModuleTwice", error);
        QVERIFY2(answer != nullptr, qPrintable(error));
        QCOMPARE(answer(21), 42);
        // Loaded once: the second look-up gives the same function.
        QVERIFY(feature_module::entry<Answer>(QStringLiteral("tdmk_test_module"),
                                              "tidemarkTestModuleTwice", error) == answer);
    }

    void reportsWhatCannotBeLoaded() {
        QString error;
        QCOMPARE(feature_module::entryPoint(QStringLiteral("tdmk_no_such_module"), "entry", error),
                 nullptr);
        QVERIFY(error.contains(QStringLiteral("tdmk_no_such_module")));
        error.clear();
        QCOMPARE(
            feature_module::entryPoint(QStringLiteral("tdmk_test_module"), "noSuchEntry", error),
            nullptr);
        QVERIFY(error.contains(QStringLiteral("noSuchEntry")));
    }
};

QTEST_GUILESS_MAIN(FeatureModuleTest)
#include "feature_module_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment_damage_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// Builds the message about a damaged or corrected settings file from an EnvironmentReadReport. The
// report's kept parts are turned into two lists through kPartNames, and its damage flag and
// correction count choose the remaining sentences. Everything shown passes through one translation
// context, except the path and the line breaks.
QString tr(const char* text) {
    return QCoreApplication::translate("SettingsFile", text);
}

struct PartName {
    EnvironmentReadReport::Part part;
    const char* name;
};

// The names are only marked for translation here and translated in partList(), when the language
// is known. Their order is the order in the message.
constexpr std::array<PartName, 4> kPartNames{{
    {EnvironmentReadReport::WindowSettings, QT_TRANSLATE_NOOP("SettingsFile", "window and view")},
    {EnvironmentReadReport::Alarms, QT_TRANSLATE_NOOP("SettingsFile", "alarms")},
    {EnvironmentReadReport::WeekAutoOpen, QT_TRANSLATE_NOOP("SettingsFile", "week auto-open")},
    {EnvironmentReadReport::RecentFiles, QT_TRANSLATE_NOOP("SettingsFile", "recent files")},
}};

// Called once with true and once with false, so each part of the table lands in exactly one of the
// two lists.
QString partList(const EnvironmentReadReport& report, bool kept) {
    QStringList names;
    for (const PartName& entry : kPartNames)
        if (report.kept(entry.part) == kept)
            names.append(tr(entry.name));
    return names.isEmpty() ? tr("none") : names.join(tr(", "));
}

} // namespace

QString environmentDamageText(const QString& path, const EnvironmentReadReport& report,
                              const QString& keptAs) {
    // Damage decides the opening line even when values were corrected too; their count then
    // follows further down.
    QString text = report.damaged ? tr("The settings file could not be read in full:")
                                  : tr("The settings file holds values outside their range:");
    text += u'\n' + path + QStringLiteral("\n\n");
    text += tr("Kept: %1.").arg(partList(report, true)) + u'\n';
    text += tr("Back to their defaults: %1.").arg(partList(report, false));
    if (report.correctedValues > 0)
        text += u'\n' + tr("Values set back into their range: %1.").arg(report.correctedValues);
    text +=
        QStringLiteral("\n\n") +
        tr("Before the settings are written again, the file as it was is kept as %1.").arg(keptAs);
    return text;
}

#pragma once

#include "fake_clock.h"
#include "recording_sound_out.h"
#include "scripted_color_picker.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompter.h"
#include "tidemark_form.h"

#include <QTemporaryDir>
#include <memory>

// A main window on scripted services, with its settings in a temporary folder.
struct FormFixture {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ScriptedFileDialogs fileDialogs;
    ScriptedColorPicker colorPicker;
    FakeClock clock;
    RecordingSoundOut sound;
    std::unique_ptr<TTidemarkForm> form;

    TidemarkServices services() {
        TidemarkServices result;
        result.prompter = &prompter;
        result.fileDialogs = &fileDialogs;
        result.colorPicker = &colorPicker;
        result.clock = &clock;
        result.sound = &sound;
        result.environmentPath = dir.filePath(QStringLiteral("config/TidemarkEnv.dev"));
        result.screenSize = QSize(1366, 768);
        return result;
    }

    TTidemarkForm& start() {
        form = std::make_unique<TTidemarkForm>(services());
        form->FormCreate();
        return *form;
    }

    // Ends the window as closing the program does (the settings are written).
    void stop() { form.reset(); }

    QString path(const QString& name) const { return dir.filePath(name); }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Features the first paint does not need (the sound output, printing, publishing to a
// calendar) are built as modules loaded on first use, so that their libraries (Qt
// Multimedia with PulseAudio and the codecs, Qt Print Support, Qt Network, libical and
// the secret store) are neither loaded nor linked while the window starts.
//
// A module is a shared object in the program's module folder exporting one C function,
// its entry point. Once loaded it stays loaded: objects it made may outlive any caller.
namespace feature_module {

// The folder modules are loaded from: beside an installed program, its library folder's
// "tidemark"; for a program run from the build tree, that tree's module folder (never
// the other way round, so an installed program does not look into a build tree).
QString folder();

// The entry point `symbol` of module `name` (the file "<name>.so"), loading the module on
// the first call; null when it cannot be loaded, with the reason in `error`. May be called
// from any thread.
void* entryPoint(const QString& name, const char* symbol, QString& error);

// entryPoint cast to the entry's function type.
template <class Function> Function* entry(const QString& name, const char* symbol, QString& error) {
    return reinterpret_cast<Function*>(entryPoint(name, symbol, error));
}

} // namespace feature_module

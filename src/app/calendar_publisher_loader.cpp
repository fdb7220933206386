// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_publisher_loader.h"

#include "feature_module.h"
#include "prompter.h"

#include <QDebug>

// Both operations go through loaded(), which resolves the module's entry on the first call, keeps
// the publisher it makes and hands the same one to later calls. A null from it means the user has
// already been told, so callers simply stop.
CalendarPublisherLoader::CalendarPublisherLoader(QString module, const char* entry)
    : module_(std::move(module)), entry_(entry) {}

CalendarPublisher* CalendarPublisherLoader::loaded(Prompter* prompter, const QString& title,
                                                   const QString& unavailable) {
    if (loaded_ == nullptr) {
        QString error;
        // A failed attempt leaves loaded_ null and is not remembered, so the next command tries
        // the module again and, if need be, tells the user again.
        if (auto* create = feature_module::entry<CalendarPublisherFactory>(module_, entry_, error))
            loaded_.reset(create());
        // Catches both an entry that was not found and a factory that returned null.
        if (loaded_ == nullptr) {
            qWarning().noquote() << "Tidemark: cannot load the module" << module_ << "-" << error;
            prompter->inform(title, unavailable.arg(error), PromptIcon::Error);
        }
    }
    return loaded_.get();
}

void CalendarPublisherLoader::publish(const CalendarPublishRequest& request) {
    if (CalendarPublisher* publisher =
            loaded(request.prompter, tr("Publish to Calendar"),
                   tr("Publishing to a calendar is not available: its part "
                      "of the program cannot be loaded.\n%1")))
        publisher->publish(request);
}

bool CalendarPublisherLoader::importDay(const CalendarImportRequest& request, DayPlan& plan,
                                        QString& title) {
    CalendarPublisher* publisher = loaded(request.prompter, tr("Import from Calendar"),
                                          tr("Importing from a calendar is not available: its part "
                                             "of the program cannot be loaded.\n%1"));
    // Without a publisher the call is short-circuited: plan and title stay untouched.
    return publisher != nullptr && publisher->importDay(request, plan, title);
}

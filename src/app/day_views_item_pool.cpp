// SPDX-License-Identifier: GPL-3.0-or-later
// The item names offered when editing: the default names, then every name of the days shown.

#include "day_views.h"

#include "day_document.h"
#include "default_item_names.h"
#include "item_name_pool.h"

void DayViews::fillItemPool() {
    // In the language of the start; they follow a change of language (renameDefaultItems)
    // until the user makes them theirs.
    for (const DefaultItemName& item : DefaultItemNames)
        if (m_itemPool->learnDefault(item.name(), item.color, QLatin1String(item.source)) ==
            ItemNamePool::Full)
            break;
}

void DayViews::renameDefaultItems() {
    m_itemPool->renameDefaults([](const QString& source) {
        for (const DefaultItemName& item : DefaultItemNames)
            if (source == QLatin1String(item.source))
                return item.name();
        return source;
    });
}

void DayViews::offerPlanToItemPool() {
    const DayPlan& plan = m_document.plan();
    for (int i = 0; i < plan.count(); ++i) {
        const ScheduleFrame* frame = plan.item(i);
        if (frame == nullptr || frame->name().isEmpty())
            continue;
        if (m_itemPool->learn(frame->name(), frame->color()) == ItemNamePool::Full)
            break;
    }
}

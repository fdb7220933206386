// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <vector>

// What a painted graph tells a screen reader: one named part per slice or bar, in the order
// they are read. The graphs (GraphCanvas and BarGraph kinds) that also derive from this class
// get an accessible interface whose children are these parts (installGraphAccessibility).
class AccessibleGraphParts {
public:
    struct Part {
        QString name;
        QRect rect; // widget coordinates
    };

    virtual ~AccessibleGraphParts() = default;
    virtual std::vector<Part> accessibleParts() const = 0;
};

// Registers the factory once; each graph's constructor calls it.
void installGraphAccessibility();
// Tells assistive tools that a graph's parts were replaced.
void announceGraphPartsChanged(QObject* graph);

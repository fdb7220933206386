// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers, once, the accessible interfaces of TickingLabel: a label's (its name is its
// text) or a read-only line edit's (named by its buddy label, its text and value the text).
void installTickingLabelAccessibility();

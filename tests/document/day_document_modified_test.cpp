// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_fixture.h"

#include <QList>

#include <functional>
#include <vector>

using namespace document_fixture;

namespace {

// One thing done to the document; `workingCopy` plays scheduling's copy of the plan.
using Step = std::function<void(DayDocument& document, DayPlan& workingCopy)>;

// The title differs from both the blank one of a new document and the "Day" of replaceDay, so this
// step is a real change after either.
const Step setTitle = [](DayDocument& document, DayPlan&) { document.setTitle(u"Trip"_qs); };
// Undoes setTitle on a new document, but is itself a change after replaceDay, whose title is
// "Day".
const Step clearTitle = [](DayDocument& document, DayPlan&) { document.setTitle(QString()); };
const Step appendItem = [](DayDocument& document, DayPlan&) {
    document.editPlan([](DayPlan& plan) { plan.append(makeFrame(u"Walk"_qs, 18, 0, 1, 0)); });
};
// Undoes appendItem when it runs after it. It needs a plan with at least one item.
const Step removeLastItem = [](DayDocument& document, DayPlan&) {
    document.editPlan([](DayPlan& plan) { plan.removeAt(plan.count() - 1); });
};
// Goes through editPlan without changing anything: the document must judge by content, not by the
// fact that an edit took place.
const Step editNothing = [](DayDocument& document, DayPlan&) {
    document.editPlan([](DayPlan&) {});
};
// A spare slot behind the items holds nothing that is saved.
const Step touchSpareSlot = [](DayDocument& document, DayPlan&) {
    // Index count() is the first spare slot, so this is the second; on a new document's empty plan
    // it is slot 1. The plan must have a capacity that reaches it, as the result is used without a
    // null check.
    document.editPlan([](DayPlan& plan) { plan.item(plan.count() + 1)->setColor(0x123456); });
};
// The check's results are not part of the day either.
const Step checkPlan = [](DayDocument& document, DayPlan&) {
    document.editPlan([](DayPlan& plan) { plan.check(); });
};
const Step setFilePath = [](DayDocument& document, DayPlan&) {
    document.setFilePath(u"/days/elsewhere.dts"_qs);
};
// Sets a new state to compare with as well as new content. On an unmodified document it emits
// nothing, which is why EditedAfterReplace expects a single true.
const Step replaceDay = [](DayDocument& document, DayPlan&) {
    document.replace(dayOf({"Work", "Lunch"}), u"Day"_qs, u"/days/day.dts"_qs);
};
const Step markSaved = [](DayDocument& document, DayPlan&) { document.markSaved(); };
// The copy is filled before the document is pointed at it, so that the switch by itself shows no
// difference. The document goes on using this very object, which later steps change.
const Step beginCopy = [](DayDocument& document, DayPlan& copy) {
    copy.assign(document.plan());
    document.setEditedPlan(&copy);
};
// Only valid after beginCopy. The append goes straight to the copy, past the document, so
// editedPlanChanged() has to prompt the new comparison.
const Step editCopy = [](DayDocument& document, DayPlan& copy) {
    copy.append(makeFrame(u"Nap"_qs, 14, 0, 0, 30));
    document.editedPlanChanged();
};
// From here on the document's own plan is compared again, so edits made only in the copy stop
// counting.
const Step dropCopy = [](DayDocument& document, DayPlan&) { document.setEditedPlan(nullptr); };

struct ModifiedCase {
    const char* name;
    std::vector<Step> steps;
    bool modified;
    // Every modifiedChanged emission, in order.
    QList<bool> emitted;
};

class DayDocumentModified : public ::testing::TestWithParam<ModifiedCase> {};

TEST_P(DayDocumentModified, FollowsWhatIsShownAgainstTheFile) {
    const ModifiedCase& row = GetParam();
    // Declared before the document and so destroyed after it: some rows end with the document
    // still pointing at this plan.
    DayPlan workingCopy;
    DayDocument document;
    QList<bool> emitted;
    QObject::connect(&document, &DayDocument::modifiedChanged,
                     [&emitted](bool modified) { emitted << modified; });
    // Every row starts from a new document, and the connection is already made, so the list holds
    // each emission from the first step on.
    for (const Step& step : row.steps)
        step(document, workingCopy);
    EXPECT_EQ(document.isModified(), row.modified);
    EXPECT_EQ(emitted, row.emitted);
}

// BackToBlankAfterSave shows how the state to compare with moves: the append emits true, markSaved
// makes the plan with "Walk" the saved one and emits false, and removing "Walk" then differs from
// what was saved and emits true, although the document is as blank as it began.
INSTANTIATE_TEST_SUITE_P(
    Actions, DayDocumentModified,
    ::testing::Values(
        ModifiedCase{"NewDocument", {}, false, {}},
        ModifiedCase{"TitleSet", {setTitle}, true, {true}},
        ModifiedCase{"TitleSetAndCleared", {setTitle, clearTitle}, false, {true, false}},
        ModifiedCase{"ItemAdded", {appendItem}, true, {true}},
        ModifiedCase{"ItemAddedAndRemoved", {appendItem, removeLastItem}, false, {true, false}},
        ModifiedCase{"EditChangingNothing", {editNothing}, false, {}},
        ModifiedCase{"SpareSlotTouched", {touchSpareSlot}, false, {}},
        ModifiedCase{"PlanChecked", {checkPlan}, false, {}},
        ModifiedCase{"FilePathAlone", {setFilePath}, false, {}},
        ModifiedCase{
            "ReplacedAfterEdits", {appendItem, setTitle, replaceDay}, false, {true, false}},
        ModifiedCase{"EditedAfterReplace", {replaceDay, appendItem}, true, {true}},
        // Back to the file's day, not to the blank one the document began with.
        ModifiedCase{
            "BackToTheReplacedDay", {replaceDay, appendItem, removeLastItem}, false, {true, false}},
        ModifiedCase{"TitleClearedAfterReplace", {replaceDay, clearTitle}, true, {true}},
        ModifiedCase{"SavedAfterEdits", {appendItem, markSaved}, false, {true, false}},
        ModifiedCase{"BackToBlankAfterSave",
                     {appendItem, markSaved, removeLastItem},
                     true,
                     {true, false, true}},
        ModifiedCase{"WorkingCopyTaken", {beginCopy}, false, {}},
        ModifiedCase{"WorkingCopyEdited", {beginCopy, editCopy}, true, {true}},
        ModifiedCase{
            "WorkingCopyEditedAndDropped", {beginCopy, editCopy, dropCopy}, false, {true, false}},
        ModifiedCase{"TitleEditedOverWorkingCopy", {beginCopy, setTitle}, true, {true}},
        // While a working copy is shown, the document's own plan is not what is compared...
        ModifiedCase{"PlanEditedBehindWorkingCopy", {beginCopy, appendItem}, false, {}},
        // ...until the copy goes.
        ModifiedCase{
            "PlanEditedBehindDroppedCopy", {beginCopy, appendItem, dropCopy}, true, {true}},
        // Saving takes what is shown: the working copy, not the plan behind it.
        ModifiedCase{"WorkingCopySavedThenDropped",
                     {beginCopy, editCopy, markSaved, dropCopy},
                     true,
                     {true, false, true}}),
    [](const ::testing::TestParamInfo<ModifiedCase>& info) { return info.param.name; });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Single damaged bytes in the settings file: each value keeps to its own field, an
// out-of-range value is set back on its own, and a damaged file is kept beside before it is
// written over.

#include "alarm_settings.h"
#include "environment_damage_text.h"
#include "environment_file.h"
#include "environment_file_format.h"
#include "environment_fixtures.h"
#include "file_fixtures.h"
#include "scripted_prompter.h"
#include "test_language.h"
#include "week_schedule.h"

#include <QDir>
#include <QMap>

#include <iostream>

using namespace file_fixtures;
using namespace environment_fixtures;
using Part = EnvironmentReadReport::Part;

namespace {

// One decoding of an image together with what the decoder said about it. `alarm` starts from the
// first-start values and the rest from their own defaults, so a part the decoder does not fill
// shows those starting values when two results are compared.
struct Decoded {
    int error = 0;
    EnvironmentReadReport report;
    EnvironmentSettings settings;
    AlarmSettings alarm = AlarmSettings::firstStart();
    WeekSchedule week;
};

// Read as the program reads at start: alarms seeded with the first-start ones.
Decoded decoded(const QByteArray& image) {
    // A new `Decoded` is made for each image, so nothing read from one damaged image can carry
    // over into the next comparison.
    Decoded d;
    d.error = environment_file_format::decode(image, d.settings, d.alarm, d.week, &d.report);
    return d;
}

// One decoded value flattened to text so that unlike types can be compared alike. `name` is the
// key that ties it to the byte layout in `ownersOfFull`: the two spellings must match exactly, or
// a change confined to that field is no longer seen as its own. Names must also be unique, because
// `reachOf` puts them in a map.
struct Field {
    Part part;
    QString name;
    QString value;
};

QString number(qint64 n) {
    return QString::number(n);
}

// One digit per flag, so several flags can be joined into one value: on, off, on gives "101".
QString flag(bool on) {
    return on ? u"1"_qs : u"0"_qs;
}

// Every value the file gives, by part and name.
QList<Field> fieldsOf(const Decoded& d) {
    const EnvironmentSettings& s = d.settings;
    const SkinStateBlock& skin = s.skinState;
    const AlarmSettings& a = d.alarm;
    const Part window = Part::WindowSettings;
    // Values that share a byte in the file are joined into one field here: five flags in
    // "options", two in "skin flags", two flags and the delivery in "reach". One damaged byte may
    // change several of them at once, and that still counts as a single changed field.
    QList<Field> fields = {
        {window, u"language"_qs, number(s.language)},
        {window, u"options"_qs,
         flag(s.clock24H) + flag(s.clockSeconds) + flag(s.timeMarkOn) + flag(s.oneHourScale) +
             flag(s.startWithLastView)},
        {window, u"last view"_qs, number(s.lastViewType)},
        {window, u"skin flags"_qs, flag(skin.skinMode) + flag(skin.stayOnTop)},
        {window, u"skin size"_qs, number(skin.skinSize)},
        {window, u"transparency"_qs, number(skin.transparency)},
        {window, u"skin top"_qs, number(skin.top)},
        {window, u"skin left"_qs, number(skin.left)},
        {window, u"reach"_qs,
         flag(a.ringUntilStopped()) + flag(a.keepRunningInTray()) + number(a.delivery())},
        {window, u"snooze"_qs, number(a.snoozeMinutes())},
        {Part::Alarms, u"alarm types"_qs, number(a.alarmTypes())},
        {Part::Alarms, u"point mask"_qs, number(a.pointEnabled())},
        {Part::Alarms, u"point count"_qs, number(a.pointCount())},
        {Part::Alarms, u"reserved A"_qs, a.reservedTextA()},
        {Part::Alarms, u"reserved B"_qs, a.reservedTextB()},
        {Part::Alarms, u"reserved C"_qs, a.reservedTextC()},
        {Part::WeekAutoOpen, u"week auto-open"_qs, flag(d.week.autoOpen())},
        {Part::WeekAutoOpen, u"week path"_qs, d.week.autoOpenFile()},
        {Part::RecentFiles, u"recent count"_qs, number(s.recentFiles.size())},
    };
    // The number of entries follows the decoded point count, so two results may have lists of
    // different length. `reachOf` therefore matches fields by name and not by position.
    for (int i = 0; i < a.pointCount(); ++i) {
        const QString point = u"point "_qs + number(i);
        fields.append({Part::Alarms, point + u" lead"_qs, number(a.leadMinutes(i))});
        fields.append({Part::Alarms, point + u" name"_qs, a.soundName(i)});
        fields.append({Part::Alarms, point + u" file"_qs, a.soundFile(i)});
        fields.append({Part::Alarms, point + u" source"_qs, number(a.soundSource(i))});
    }
    for (int i = 0; i < AlarmSettings::ReservedTextCount; ++i)
        fields.append({Part::Alarms, u"reserved "_qs + number(i), a.reservedText(i)});
    // Oldest first, as the file holds them.
    for (qsizetype i = 0; i < s.recentFiles.size(); ++i)
        fields.append({Part::RecentFiles, u"recent "_qs + number(i),
                       s.recentFiles.at(s.recentFiles.size() - 1 - i)});
    return fields;
}

// The field (or structure) each byte of full.dev belongs to, built as the writer lays it out.
class ByteOwners {
public:
    // Appends one owner per byte, so the position in `m_owners` is the offset in the file. The
    // calls must come in file order and cover the gaps too: one field left out or given a wrong
    // size shifts the owner of every later byte.
    void add(const QString& name, std::optional<Part> part, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i)
            m_owners.append({name, part});
    }
    // Texts are stored as two-byte units with a two-byte zero at the end, and the terminator
    // belongs to the text as well. A 13-character path such as "Xweeks/平日.dtw" takes 2 * (13 + 1)
    // = 28 bytes.
    void text(const QString& name, Part part, const QString& text) {
        add(name, part, 2 * (text.size() + 1));
    }
    qsizetype size() const { return m_owners.size(); }
    QString name(qsizetype at) const { return m_owners.at(at).first; }
    std::optional<Part> part(qsizetype at) const { return m_owners.at(at).second; }

private:
    QList<std::pair<QString, std::optional<Part>>> m_owners;
};

// Sizes of texts and lists come from the same fixture objects the file is expected to hold, so the
// map follows them if they change; the fixed sizes are written out. The sweep checks that the
// total equals the size of full.dev before it relies on any offset.
ByteOwners ownersOfFull() {
    // An empty part marks bytes that belong to no part: the magic, the unused gaps and the end
    // marker. If damage there changes any value, `reachOf` can only answer `Everything`.
    const std::optional<Part> none;
    const Part window = Part::WindowSettings;
    const Part alarms = Part::Alarms;
    const Part week = Part::WeekAutoOpen;
    const Part recent = Part::RecentFiles;
    ByteOwners o;
    o.add(u"magic"_qs, none, 17);
    // Fills the header up to offset 64, where the language byte starts.
    o.add(u"unused"_qs, none, 64 - 17);
    o.add(u"language"_qs, window, 1);
    o.add(u"options"_qs, window, 1);
    o.add(u"last view"_qs, window, 1);
    o.add(u"unused"_qs, none, 1);
    o.add(u"skin flags"_qs, window, 1);
    o.add(u"unused"_qs, none, 1);
    o.add(u"skin size"_qs, window, 1);
    o.add(u"transparency"_qs, window, 1);
    o.add(u"skin top"_qs, window, 4);
    o.add(u"skin left"_qs, window, 4);
    o.add(u"reach"_qs, window, 1);
    o.add(u"snooze"_qs, window, 1);
    // The window values end at offset 82: 64, then eight single bytes up to 72, two four-byte
    // positions up to 80, then reach and snooze. The gap runs on to 128, where the alarm block
    // starts.
    o.add(u"unused"_qs, none, 128 - 82);

    const AlarmSettings a = fullAlarm();
    // Lengths and the reserved count have no entry in `fieldsOf`, since they are structure and not
    // values. Damage to them can come out as `Nothing`, `OwnPart` or `Everything`, but never as
    // `OwnField`.
    o.add(u"alarm length"_qs, alarms, 2);
    o.add(u"alarm types"_qs, alarms, 2);
    o.add(u"point mask"_qs, alarms, 2);
    o.add(u"unused"_qs, none, 4);
    o.add(u"point count"_qs, alarms, 2);
    // Points are stored by column: all leads, then all names, then all files, then all sources.
    // The values of one point are therefore not side by side, and the four loops cannot be merged
    // into one.
    for (int i = 0; i < a.pointCount(); ++i)
        o.add(u"point "_qs + number(i) + u" lead"_qs, alarms, 2);
    for (int i = 0; i < a.pointCount(); ++i)
        o.text(u"point "_qs + number(i) + u" name"_qs, alarms, a.soundName(i));
    for (int i = 0; i < a.pointCount(); ++i)
        o.text(u"point "_qs + number(i) + u" file"_qs, alarms, a.soundFile(i));
    for (int i = 0; i < a.pointCount(); ++i)
        o.add(u"point "_qs + number(i) + u" source"_qs, alarms, 1);
    o.add(u"unused"_qs, none, 24);
    o.text(u"reserved A"_qs, alarms, a.reservedTextA());
    // The file holds C before B, so this order must stay even though it looks swapped. Texts of
    // different length would otherwise be given each other's bytes.
    o.text(u"reserved C"_qs, alarms, a.reservedTextC());
    o.text(u"reserved B"_qs, alarms, a.reservedTextB());
    o.add(u"reserved count"_qs, alarms, 2);
    for (int i = 0; i < AlarmSettings::ReservedTextCount; ++i)
        o.text(u"reserved "_qs + number(i), alarms, a.reservedText(i));
    o.add(u"unused"_qs, none, 32);

    // The week block has 32 fixed bytes, 2 for the length, 1 for the flag and 29 unused, and the
    // path follows them. The disk test below counts on the same 32.
    o.add(u"week length"_qs, week, 2);
    o.add(u"week auto-open"_qs, week, 1);
    o.add(u"unused"_qs, none, 32 - 3);
    o.text(u"week path"_qs, week, fullWeek().autoOpenFile());

    // The list in memory runs the other way from the file, so the last entry is "recent 0", both
    // here and in `fieldsOf`.
    const QStringList paths = fullSettings().recentFiles;
    o.add(u"recent length"_qs, recent, 4);
    o.add(u"recent count"_qs, recent, 1);
    o.add(u"unused"_qs, none, 1);
    for (qsizetype i = 0; i < paths.size(); ++i)
        o.text(u"recent "_qs + number(i), recent, paths.at(paths.size() - 1 - i));
    o.add(u"end marker"_qs, none, 8);
    return o;
}

// How far one damaged byte reached.
enum class Reach { Nothing, OwnField, OwnPart, Everything };

// Compares two flattened results by name and sorts the difference by how far it went from the byte
// at `at`. The answers are tried from narrowest to widest, so the first that fits is the smallest
// reach.
Reach reachOf(const QList<Field>& clean, const QList<Field>& damaged, const ByteOwners& owners,
              qsizetype at) {
    QMap<QString, Field> before;
    for (const Field& f : clean)
        before.insert(f.name, f);
    QMap<QString, Field> after;
    for (const Field& f : damaged)
        after.insert(f.name, f);
    // A field counts as changed when its value differs, when it is gone, or, in the second loop,
    // when it is new. If the point count fell by one, the four fields of the lost point would be
    // listed here along with "point count" itself. A field present on both sides is looked at only
    // in the first loop, so none is listed twice.
    QList<Field> changed;
    for (const Field& f : clean)
        if (!after.contains(f.name) || after.value(f.name).value != f.value)
            changed.append(f);
    for (const Field& f : damaged)
        if (!before.contains(f.name))
            changed.append(f);
    if (changed.isEmpty())
        return Reach::Nothing;
    // Exactly one change under the name of the damaged byte. One change under another name goes on
    // to the part check.
    if (changed.size() == 1 && changed.first().name == owners.name(at))
        return Reach::OwnField;
    // A byte without a part fails this check whatever changed, which is how a loss caused by the
    // magic ends as `Everything`.
    const std::optional<Part> part = owners.part(at);
    const bool inPart = part && std::all_of(changed.cbegin(), changed.cend(),
                                            [&](const Field& f) { return f.part == *part; });
    return inPart ? Reach::OwnPart : Reach::Everything;
}

} // namespace

// Where the `index`th byte of field `name` lies in full.dev.
qsizetype offsetIn(const ByteOwners& owners, const char* name, int index) {
    // Finds the first byte with this name and counts on from there. A name that occurs in several
    // places, such as "unused", gives only its first run, and `index` is not checked against the
    // length of the field.
    for (qsizetype at = 0; at < owners.size(); ++at)
        if (owners.name(at) == QLatin1String(name))
            return at + index;
    // No such field. The caller asserts that the offset is not negative before it writes, so a
    // misspelled owner in the table fails there.
    return -1;
}

// One row of the table: which byte is overwritten with what, and what must come of it.
// `correctedValues` and `damaged` are separate outcomes: a value set back into range is counted
// but does not make the file damaged, while broken structure does so with a count of 0.
struct FieldDamage {
    const char* what;
    const char* owner; // the damaged byte is byte `index` of this field
    int index;
    quint8 byte;
    const char* field; // the one field that changes; empty: none
    const char* value; // what it reads as
    int correctedValues;
    bool damaged;
};

class EnvironmentFieldDamage : public ::testing::TestWithParam<FieldDamage> {};

TEST_P(EnvironmentFieldDamage, ChangesOnlyItsOwnField) {
    const FieldDamage& damage = GetParam();
    QByteArray image = fixture("full.dev");
    // The table names a byte by field and index, not by offset, so the rows stay valid when the
    // texts before it change length.
    const qsizetype at = offsetIn(ownersOfFull(), damage.owner, damage.index);
    ASSERT_GE(at, 0);
    image[at] = char(damage.byte);
    const Decoded clean = decoded(fixture("full.dev"));
    const Decoded read = decoded(image);
    // Even the rows with a broken length or count expect all parts to be kept: the decoder has to
    // work out the right structure from the rest of the file.
    EXPECT_EQ(read.report.keptParts, EnvironmentReadReport::AllParts);
    EXPECT_EQ(read.report.correctedValues, damage.correctedValues);
    EXPECT_EQ(read.report.damaged, damage.damaged);
    // 21 is returned for damaged structure only. Values merely set back into range still give 0.
    EXPECT_EQ(read.error, damage.damaged ? 21 : 0);

    const QList<Field> before = fieldsOf(clean);
    const QList<Field> after = fieldsOf(read);
    // The loop below pairs the lists by position, so it must stop here if a point or a recent file
    // was lost or gained.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        // A row with an empty `field` matches no name, so every value is then expected as in the
        // clean file.
        const QString expected = before[i].name == QLatin1String(damage.field)
                                     ? QString::fromUtf8(damage.value)
                                     : before[i].value;
        EXPECT_EQ(after[i].value, expected) << before[i].name.toStdString();
    }
}

// Multi-byte values have their low byte first, so index 0 is the low byte. Skin top with a low
// byte of 0x00 becomes 0xFFFFFF00, which is -256; 0x80 at index 1 of a lead sets the sign bit and
// makes it far below -1. Of the alarm type bits 0xFD, which is 11111101 in binary, only bits 0 and
// 2 are kept, hence 5.
INSTANTIATE_TEST_SUITE_P(
    Table, EnvironmentFieldDamage,
    ::testing::Values(
        // Out of range: set back on its own, the rest kept.
        FieldDamage{"last view 200 reads as the list", "last view", 0, 200, "last view", "0", 1,
                    false},
        FieldDamage{"skin size 9 reads as the original size", "skin size", 0, 9, "skin size", "0",
                    1, false},
        FieldDamage{"transparency 250 is clamped to 5", "transparency", 0, 250, "transparency", "5",
                    1, false},
        FieldDamage{"snooze 99 reads as the default", "snooze", 0, 99, "snooze", "5", 1, false},
        FieldDamage{"unknown alarm type bits are dropped", "alarm types", 0, 0xFD, "alarm types",
                    "5", 1, false},
        FieldDamage{"a lead of 120 minutes is clamped to 99", "point 1 lead", 0, 120,
                    "point 1 lead", "99", 1, false},
        FieldDamage{"a lead below -1 reads as no time", "point 1 lead", 1, 0x80, "point 1 lead",
                    "-1", 1, false},
        FieldDamage{"a sound source of 7 reads as built-in", "point 1 source", 0, 7,
                    "point 1 source", "0", 1, false},
        // In range: taken as it is; nothing can tell it from a choice.
        FieldDamage{"language byte 0 reads as Japanese", "language", 0, 0, "language", "0", 0,
                    false},
        FieldDamage{"skin top byte", "skin top", 0, 0x00, "skin top", "-256", 0, false},
        FieldDamage{"a character of the week path", "week path", 0, 'X', "week path",
                    "Xweeks/平日.dtw", 0, false},
        // Structure: a length or count told apart by the rest; every value kept.
        FieldDamage{"alarm block length", "alarm length", 0, 0x11, "", "", 0, true},
        FieldDamage{"alarm point count", "point count", 0, 5, "", "", 0, true},
        FieldDamage{"alarm point count high byte", "point count", 1, 0x40, "", "", 0, true},
        FieldDamage{"week block length", "week length", 0, 0x7F, "", "", 0, true},
        FieldDamage{"recent block length", "recent length", 0, 0x07, "", "", 0, true},
        FieldDamage{"recent count", "recent count", 0, 0x82, "", "", 0, true},
        FieldDamage{"end marker", "end marker", 5, 0x00, "", "", 0, true}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, and they must be
        // unique, so two descriptions may not differ in punctuation alone. "snooze 99 reads as the
        // default" becomes "snooze_99_reads_as_the_default". The cast matters because `isalnum` is
        // undefined for negative `char` values.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Every byte of a full file damaged in turn, three ways: a damage reaches no field but its
// own, or, where the damaged byte is the structure a part is read by (a text's end, a length
// and a count both beyond repair), that part alone goes back to what it was. Only the magic,
// which tells the file is a settings file at all, loses everything.
TEST(EnvironmentDamageSweep, EachDamagedByteReachesOnlyItsOwnFieldOrPart) {
    const QByteArray full = fixture("full.dev");
    const ByteOwners owners = ownersOfFull();
    // Every offset below is looked up in `owners`, so a layout that does not cover the file byte
    // for byte must stop the test here.
    ASSERT_EQ(owners.size(), full.size());
    const QList<Field> clean = fieldsOf(decoded(full));

    QMap<Reach, int> counts;
    int told = 0;
    int damages = 0;
    // The masks flip all bits, the lowest bit and the highest bit. An exclusive or with a nonzero
    // mask changes the byte whatever it held, so no round is wasted on an undamaged image, as
    // could happen when a fixed value is written.
    for (const quint8 mask : {quint8(0xFF), quint8(0x01), quint8(0x80)}) {
        for (qsizetype at = 0; at < full.size(); ++at) {
            QByteArray image = full;
            image[at] = char(quint8(image[at]) ^ mask);
            const Decoded read = decoded(image);
            const Reach reach = reachOf(clean, fieldsOf(read), owners, at);
            ++counts[reach];
            ++damages;
            // Counts the images whose report is not clean. It is only printed, because an in-range
            // change cannot be told from a real choice and no exact number is required.
            told += !read.report.isClean();
            const std::string where = owners.name(at).toStdString() + " at " + std::to_string(at) +
                                      " ^" + std::to_string(mask);
            // Works one way only: a loss of everything must come from the magic, but damage to the
            // magic is not itself required to lose everything.
            if (reach == Reach::Everything) {
                EXPECT_EQ(owners.name(at), u"magic"_qs) << where;
            }
            // Losing values beyond the damaged field is allowed only if the report says so. A
            // change within the own field may stay unreported.
            if (reach == Reach::OwnPart || reach == Reach::Everything) {
                EXPECT_FALSE(read.report.isClean()) << where << " lost values without a word";
            }
            // Unused bytes must have no effect on any value, whatever they hold.
            if (owners.name(at) == u"unused"_qs) {
                EXPECT_EQ(reach, Reach::Nothing) << where;
            }
        }
    }
    std::cout << "single-byte damages: " << damages << ", nothing changed "
              << counts[Reach::Nothing] << ", own field only " << counts[Reach::OwnField]
              << ", own part " << counts[Reach::OwnPart] << ", everything (magic) "
              << counts[Reach::Everything] << "; told " << told << "\n";
}

class DamagedEnvironmentOnDisk : public TempFolderTest {};

// Three `EnvironmentFile` objects share one prompter, so the number of questions at the end covers
// the reads and writes of all of them.
TEST_F(DamagedEnvironmentOnDisk, IsToldOnceAndKeptBesideBeforeItIsWrittenOver) {
    const QString path = pathOf(u"TidemarkEnv.dev"_qs);
    QByteArray damaged = fixture("full.dev");
    // Offset 32 is where the path starts in the week block and +2 is its second character. Zeroing
    // both bytes of it ends the text after one character, so the rest of the block no longer fits
    // its length and the week part cannot be read.
    damaged[blocksOf(damaged).week + 32 + 2] = 0; // the week path ends early
    damaged[blocksOf(damaged).week + 32 + 3] = 0;
    writeBytes(path, damaged);

    ScriptedPrompter prompter;
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentFile in(alarm, week, &prompter);
    EXPECT_EQ(in.read(path), 21);
    // The window values and recent files lie before and after the broken block, so this shows that
    // the decoder finds its way past it.
    EXPECT_EQ(in.settings(), fullSettings());
    EXPECT_EQ(alarm, fullAlarm());
    // Must hold before `asked[0]` is used below.
    ASSERT_EQ(prompter.asked.size(), 1);
    const QString told = prompter.asked[0].text;
    EXPECT_TRUE(told.contains(path));
    EXPECT_TRUE(told.contains(u"Kept: window and view, alarms, recent files."_qs))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"Back to their defaults: week auto-open."_qs));
    EXPECT_TRUE(told.contains(EnvironmentFile::damagedPathOf(path)));

    // The program writes the settings it has: the damaged file is kept beside first.
    EnvironmentFile out(alarm, week, &prompter);
    // `out` has not read the file and gets only the settings, so `write` has to find out by itself
    // that the file on disk is damaged.
    out.setSettings(in.settings());
    ASSERT_TRUE(out.write(path));
    EXPECT_EQ(readBytes(EnvironmentFile::damagedPathOf(path)), damaged);
    EnvironmentFile again(alarm, week, &prompter);
    // The file just written reads without error, and the count still being 1 shows that neither
    // the write nor this read asked again.
    EXPECT_EQ(again.read(path), 0);
    EXPECT_EQ(prompter.asked.size(), 1);

    // A clean file is replaced as before, and the kept copy stays as it was.
    ASSERT_TRUE(out.write(path));
    EXPECT_EQ(readBytes(EnvironmentFile::damagedPathOf(path)), damaged);
}

// Writing must fail and leave the file untouched when no copy can be made, since the damaged file
// would otherwise be the only one and be lost. The user is still told once, although nothing was
// read before.
TEST_F(DamagedEnvironmentOnDisk, IsNotWrittenOverWhenItCannotBeKept) {
    const QString path = pathOf(u"TidemarkEnv.dev"_qs);
    // Cuts into the eight-byte end marker and leaves five bytes of it, so only the end of the file
    // is damaged.
    const QByteArray damaged = fixture("full.dev").chopped(3);
    writeBytes(path, damaged);
    // A folder where the copy would go: it cannot be made.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"TidemarkEnv.dev.damaged"_qs));
    ScriptedPrompter prompter;
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentFile out(alarm, week, &prompter);
    EXPECT_FALSE(out.write(path));
    EXPECT_EQ(readBytes(path), damaged);
    EXPECT_EQ(prompter.asked.size(), 1);
}

// With no magic to recognise, no part is kept, yet the file is still copied beside before it is
// replaced. Here one object does both the read and the write.
TEST_F(DamagedEnvironmentOnDisk, AFileOfAnotherKindIsToldAndKeptToo) {
    const QString path = pathOf(u"TidemarkEnv.dev"_qs);
    const QByteArray other = "not a settings file at all";
    writeBytes(path, other);
    ScriptedPrompter prompter;
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentFile env(alarm, week, &prompter);
    EXPECT_EQ(env.read(path), 21);
    EXPECT_EQ(env.readReport().keptParts, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.asked[0].text.contains(u"Kept: none."_qs));
    ASSERT_TRUE(env.write(path));
    EXPECT_EQ(readBytes(EnvironmentFile::damagedPathOf(path)), other);
}

TEST(EnvironmentDamageText, IsInTheInterfaceLanguage) {
    EnvironmentReadReport report;
    report.damaged = true;
    // Two of the four parts are kept, so the text has to name the other two as back to their
    // defaults.
    report.keptParts = Part::WindowSettings | Part::RecentFiles;
    report.correctedValues = 2;
    const QString english =
        environmentDamageText(u"/c/TidemarkEnv.dev"_qs, report, u"/c/TidemarkEnv.dev.damaged"_qs);
    EXPECT_EQ(english, u"The settings file could not be read in full:\n/c/TidemarkEnv.dev\n\n"
                       "Kept: window and view, recent files.\n"
                       "Back to their defaults: alarms, week auto-open.\n"
                       "Values set back into their range: 2.\n\n"
                       "Before the settings are written again, the file as it was is kept as "
                       "/c/TidemarkEnv.dev.damaged."_qs);

    // The language is shared state and not an argument, so it is set back right after the text is
    // made. Tests that run later in the same process and compare English text depend on that.
    useLanguage(kLanguageJapanese);
    const QString japanese =
        environmentDamageText(u"/c/TidemarkEnv.dev"_qs, report, u"/c/TidemarkEnv.dev.damaged"_qs);
    useLanguage(kLanguageEnglish);
    EXPECT_TRUE(japanese.contains(u"読み込んだ設定: ウィンドウと表示、最近使ったファイル。"_qs))
        << japanese.toStdString();
    EXPECT_TRUE(japanese.contains(u"範囲内に戻した値: 2 個。"_qs));
}

/*
 * Reads and writes week schedule files: a header that starts with the magic and is padded with
 * zeros, then one block with the days. read() keeps the decoded config in config_ and returns a
 * pointer that the next read() invalidates.
 */
#include "week_sch_file.h"

#include "byte_image.h"
#include "message_catalogue.h"

namespace {
// Leaves out the zero that ends the string.
constexpr qsizetype magicSize = sizeof(JWeekSchFile::Magic) - 1;
}

JWeekSchFile::JWeekSchFile(Prompter* prompter) : JFileHandler(prompter) {}

JWeekSchFile::~JWeekSchFile() = default;

bool JWeekSchFile::hasMagic(QByteArrayView image) {
    return ::hasMagic(image, QByteArrayView(Magic, magicSize));
}

bool JWeekSchFile::isWeekFile(const QString& path) const {
    return hasMagic(readFile(path, 0, HeaderSize));
}

QByteArray JWeekSchFile::encode(const JWeekSchConfig& config) {
    ByteImageWriter out;
    out.raw(QByteArrayView(Magic, magicSize));
    out.zeros(HeaderSize - magicSize);
    out.raw(JWeekSchCfgFileBlock(config).bytes());
    return out.bytes();
}

int JWeekSchFile::decode(QByteArrayView image, JWeekSchConfig& config) {
    if (image.isEmpty())
        return kMsgDamagedFile;
    if (!hasMagic(image))
        return kMsgNotWeekFile;
    ByteImageReader in(image);
    // The length stands at the start of the block and counts the whole block, its own four bytes
    // included, so header plus length must equal the file size exactly. The sum is made in 64
    // bits, where a huge length cannot wrap round.
    quint32 length = 0;
    if (!in.seek(HeaderSize) || !in.u32(length) || length == 0 ||
        quint64(length) + HeaderSize != quint64(image.size()))
        return kMsgDamagedFile;
    return JWeekSchCfgFileBlock(image.sliced(HeaderSize)).toConfig(config) ? kMsgNoError
                                                                           : kMsgDamagedFile;
}

const JWeekSchConfig* JWeekSchFile::read() {
    config_.reset();
    if (path_.isEmpty())
        return nullptr;
    const QByteArray head = readFile(path_, 0, HeaderSize);
    int error = kMsgNoError;
    if (head.isEmpty())
        error = kMsgDamagedFile;
    else if (!hasMagic(head))
        error = kMsgNotWeekFile;
    else if (const qint64 size = fileSize(path_, true); size > MaxFileSize)
        error = kMsgDamagedFile;
    else {
        // Decoded apart from config_, so a failure part way still makes read() return null.
        auto config = std::make_unique<JWeekSchConfig>();
        error = decode(readFile(path_, 0, size), *config);
        if (error == kMsgNoError)
            config_ = std::move(config);
    }
    setLastError(error);
    return config_.get();
}

int JWeekSchFile::write(const JWeekSchConfig& config) {
    return saveImage(path_, encode(config), writeFlags_);
}

// Walks a JPEG's markers and the entropy-coded data after each scan header.

#include "formats/jpeg_scans.h"

#include "formats/decoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace formats {
namespace {

constexpr uchar marker = 0xFF;
constexpr uchar startOfScan = 0xDA;
constexpr uchar endOfImage = 0xD9;
constexpr uchar startOfImage = 0xD8;
constexpr uchar temporary = 0x01;
constexpr uchar hierarchy = 0xDE;
constexpr uchar lsFrame = 0xF7;
constexpr uchar comment = 0xFE;
constexpr uchar exif = 0xE1; ///< And XMP.
constexpr uchar colourProfile = 0xE2;

bool isRestart(uchar code)
{
    return code >= 0xD0 && code <= 0xD7;
}

/// Every start of frame: C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) are not.
bool isStartOfFrame(uchar code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

/// The markers whose contents Qt asks libjpeg to keep.
bool isSaved(uchar code)
{
    return code == comment || code == exif || code == colourProfile;
}

struct Component {
    int id;
    int horizontal;
    int vertical;
};

class Walk {
public:
    explicit Walk(QByteArrayView bytes) : bytes_(bytes) {}

    JpegScans run()
    {
        if (!bytes_.startsWith("\xFF\xD8"))
            return found_;
        position_ = 2;
        while (const std::optional<uchar> code = nextMarker()) {
            if (*code == endOfImage || *code == startOfImage)
                break;
            if (isRestart(*code) || *code == temporary)
                continue;
            if (position_ + 2 > bytes_.size())
                break;
            const qsizetype length = qsizetype(byte(position_)) << 8 | byte(position_ + 1);
            if (length < 2 || position_ + length > bytes_.size())
                break;
            const QByteArrayView segment = bytes_.sliced(position_ + 2, length - 2);
            position_ += length;
            if ((*code == hierarchy || *code == lsFrame) && found_.size.isEmpty())
                found_.readableKind = false;
            if (isSaved(*code) && ++found_.savedMarkers > maxSavedJpegMarkers)
                break;
            if (isStartOfFrame(*code)) {
                // A decoder refuses a second frame, so what follows it is never decoded.
                if (!found_.size.isEmpty() || !components_.empty() || !readFrame(*code, segment))
                    break;
            } else if (*code == startOfScan) {
                readScan(segment);
                // The file is refused by now, whatever follows.
                if (found_.scans > maxJpegScans || found_.emptyScans > maxEmptyJpegScans)
                    break;
            }
        }
        return found_;
    }

private:
    uchar byte(qsizetype at) const { return uchar(bytes_[at]); }

    /// As a decoder finds the next marker: whatever precedes it is skipped, and so are fill bytes.
    std::optional<uchar> nextMarker()
    {
        while (position_ < bytes_.size()) {
            const void* start = bytes_.data() + position_;
            const void* found = std::memchr(start, marker, std::size_t(bytes_.size() - position_));
            if (found == nullptr)
                break;
            position_ = static_cast<const char*>(found) - bytes_.data();
            while (position_ < bytes_.size() && byte(position_) == marker)
                ++position_;
            if (position_ < bytes_.size() && byte(position_) != 0)
                return byte(position_++);
        }
        position_ = bytes_.size();
        return std::nullopt;
    }

    bool readFrame(uchar code, QByteArrayView segment)
    {
        if (segment.size() < 6)
            return false;
        const auto at = [&](qsizetype i) { return int(uchar(segment[i])); };
        const int height = at(1) << 8 | at(2);
        const int width = at(3) << 8 | at(4);
        const int count = at(5);
        if (segment.size() < 6 + 3 * count)
            return false;
        for (int i = 0; i < count; ++i) {
            const int sampling = at(6 + 3 * i + 1);
            components_.push_back({at(6 + 3 * i), std::max(sampling >> 4, 1), std::max(sampling & 15, 1)});
        }
        found_.size = QSize(width, height);
        // Of components that share an identifier, a scan names the first.
        for (auto component = components_.rbegin(); component != components_.rend(); ++component)
            blocksById_[std::size_t(component->id)] = blocksOf(*component);
        found_.progressive = code == 0xC2 || code == 0xC6 || code == 0xCA || code == 0xCE;
        found_.arithmetic = code >= 0xC9;
        const bool read = code == 0xC0 || code == 0xC1 || code == 0xC2 || code == 0xC9 || code == 0xCA;
        found_.readableKind = found_.readableKind && read && at(0) == 8;
        return true;
    }

    /// The 8 x 8 blocks of one component.
    qint64 blocksOf(const Component& component) const
    {
        int widest = 1;
        int tallest = 1;
        for (const Component& other : components_) {
            widest = std::max(widest, other.horizontal);
            tallest = std::max(tallest, other.vertical);
        }
        const auto blocks = [](qint64 length, int sampling, int most) {
            const qint64 samples = (length * sampling + most - 1) / most;
            return (samples + 7) / 8;
        };
        return blocks(found_.size.width(), component.horizontal, widest) *
               blocks(found_.size.height(), component.vertical, tallest);
    }

    void readScan(QByteArrayView segment)
    {
        qint64 blocks = 0;
        const int count = segment.isEmpty() ? 0 : uchar(segment[0]);
        for (int i = 0; i < count && 1 + 2 * i < segment.size(); ++i)
            blocks += blocksById_[uchar(segment[1 + 2 * i])];
        const qint64 data = entropyCodedLength();
        ++found_.scans;
        if (blocks > data * emptyScanBlocksPerByte)
            ++found_.emptyScans;
    }

    /// Steps over the data of a scan, up to the first marker that is neither a stuffed byte nor a restart.
    qint64 entropyCodedLength()
    {
        const qsizetype start = position_;
        while (position_ < bytes_.size()) {
            const void* from = bytes_.data() + position_;
            const void* found = std::memchr(from, marker, std::size_t(bytes_.size() - position_));
            if (found == nullptr) {
                position_ = bytes_.size();
                break;
            }
            const qsizetype at = static_cast<const char*>(found) - bytes_.data();
            if (at + 1 >= bytes_.size()) {
                position_ = bytes_.size();
                break;
            }
            const uchar next = byte(at + 1);
            if (next != 0 && next != marker && !isRestart(next)) {
                position_ = at;
                break;
            }
            position_ = next == marker ? at + 1 : at + 2;
        }
        return position_ - start;
    }

    QByteArrayView bytes_;
    qsizetype position_ = 0;
    std::vector<Component> components_;
    std::array<qint64, 256> blocksById_{}; ///< None for an identifier that the frame does not name.
    JpegScans found_;
};

} // namespace

JpegScans countJpegScans(QByteArrayView bytes)
{
    return Walk(bytes).run();
}

JpegScans checkedJpegScans(QByteArrayView bytes)
{
    const JpegScans scans = countJpegScans(bytes);
    require(scans.scans <= maxJpegScans && scans.emptyScans <= maxEmptyJpegScans &&
            scans.savedMarkers <= maxSavedJpegMarkers);
    return scans;
}

} // namespace formats

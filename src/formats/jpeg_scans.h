// What a JPEG's markers say of the work of decoding it, found without decoding it.
#pragma once

#include <QByteArrayView>
#include <QSize>

namespace formats {

struct JpegScans {
    QSize size; ///< As the frame header gives it; empty if there is none.
    bool progressive = false;
    bool arithmetic = false;
    int scans = 0;
    int emptyScans = 0;   ///< Scans that carry almost no bytes for the blocks they cover.
    int savedMarkers = 0; ///< Comments, and the segments that hold EXIF, XMP and colour profiles.
    /// Whether libjpeg reads the kind of frame: 8 bits a sample, sequential or progressive, in Huffman or
    /// arithmetic codes; not 12 or 16 bits, lossless frames or those of a hierarchy. A file without a frame
    /// header counts as readable, and is left for the decoder to find damaged.
    bool readableKind = true;
};

/// A progressive decoder passes over the whole picture for every scan, so a scan costs about as much whether
/// it holds data or not.
inline constexpr int maxJpegScans = 500;
/// A flat picture has about eight such scans in the usual progression, a photograph none or one.
inline constexpr int maxEmptyJpegScans = 64;
/// A scan is empty if it covers more blocks than this for each of its bytes.
inline constexpr qint64 emptyScanBlocksPerByte = 256;

/// libjpeg keeps a list of the segments that Qt asks it to save, and walks it to the end for every one that
/// it adds. A colour profile takes at most 255 and the orientation one; many more cost the square of their
/// count.
inline constexpr int maxSavedJpegMarkers = 1024;

/// Follows the markers as a decoder would, skipping what it would skip, and stops at the end of the picture
/// or of the bytes, or as soon as the file is one to refuse. It judges nothing but the scans, the saved
/// segments and the kind of frame, and costs the same for every byte.
JpegScans countJpegScans(QByteArrayView bytes);

/// The scans, after refusing as damaged a file whose scans could not carry a picture (more than a decoder
/// reads, or more empty ones than any encoder writes), or with more saved segments than any picture needs.
JpegScans checkedJpegScans(QByteArrayView bytes);

} // namespace formats

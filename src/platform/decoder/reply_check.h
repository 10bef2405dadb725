// The suite's checks of what the decoder process sends back, apart from the process, so that each can be
// tried on forged replies. The decoder is untrusted: a file may have taken it over.
#pragma once

#include "platform/decoder/memory_file.h"
#include "platform/decoder/wire.h"

#include <QImage>
#include <QList>

#include <optional>
#include <span>

namespace platform::decoder_messages {

/// Whether a reply's head alone may be believed, before anything that it announces is read.
bool believable(const ReplyHead& head);

/// Where a reply's pixels lie: in the file that the suite made ready and passed with the request, or in the
/// one that it made when the decoder asked.
enum class PixelFile { spare, asked };

/// The pictures that `heads` place in `file`, or nothing if the reply is not to be believed. Nothing is
/// mapped before the heads are found sound and the file as long as they need; the file is then sealed against
/// writing, which fails while the decoder still has it mapped for writing, and the pictures lie over a
/// mapping for reading only, copied on their first change. Throws std::bad_alloc if this process has no room
/// for that mapping.
std::optional<QList<QImage>> picturesOfReply(const ReplyHead& head, std::span<const PictureHead> heads,
                                             MemoryFile file, PixelFile origin);

} // namespace platform::decoder_messages

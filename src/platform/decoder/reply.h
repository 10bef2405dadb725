// What the decoder process gives back for a request, as its handler makes it and as the suite receives it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace platform {

/// What the decoder process gives back for a request: a few bytes of its own and any number of pictures,
/// whose pixels come back in shared memory rather than through the socket.
struct DecoderReply {
    QByteArray data;
    QList<QImage> pictures;
};

} // namespace platform

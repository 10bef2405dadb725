// The quiet questions to the maker's server at start-up.
#pragma once

class QObject;

namespace shell {

struct ServerOptions;
struct Session;

/// Asks whether the server is online and, if it is, whether there is a newer version. A yes is noted in the
/// session; anything else changes nothing. The requests end with their owner.
void ServerProbe(Session& session, const ServerOptions& options, QObject* owner);

} // namespace shell

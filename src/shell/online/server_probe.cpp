#include "shell/online/server_probe.h"

#include "shell/online/simple_get_request.h"
#include "shell/online/version.h"
#include "shell/session.h"

namespace shell {
namespace {

void VersionCheck(Session& session, const ServerOptions& options, QObject* owner)
{
    auto* request = new SimpleGetRequest("Ct2", options, owner);
    QObject::connect(request, &SimpleGetRequest::answered, owner, [&session](const QString& reply) {
        if (isNewerVersion(reply, session.AppVersionText))
            session.UpdateAvailable = true;
    });
    request->send(versionFile(session.ServerAddress));
}

} // namespace

void ServerProbe(Session& session, const ServerOptions& options, QObject* owner)
{
    auto* request = new SimpleGetRequest("CTc", options, owner);
    QObject::connect(request, &SimpleGetRequest::answered, owner,
                     [&session, options, owner](const QString& reply) {
                         if (reply != "1")
                             return;
                         session.ServerOnline = true;
                         VersionCheck(session, options, owner);
                     });
    request->send(statusFile(session.ServerAddress));
}

} // namespace shell

#pragma once

#include "menus/common/doors.h"
#include "online/requests/request_manager.h"

namespace online {

/// The menus' door to the request manager on the same object: leaving for the main menu drops
/// every pending request.
class ServerRequestsLink : public menus::ServerRequests {
    KEL_COMPONENT(ServerRequestsLink)
public:
    void CancelAllRequests() override {
        if (auto* server = Get<RequestManager>()) {
            server->CancelAllRequests();
        }
    }
};

}  // namespace online

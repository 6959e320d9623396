#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace shell {

/// The addresses the game opens outside itself, set in the scene from the content's settings;
/// the defaults use reserved example domains. It publishes itself when it is created.
class StoreLinks final : public platform::Component {
    KEL_COMPONENT(StoreLinks)
public:
    static constexpr const char* kDefaultStoreAddress = "https://store.example.com/apps/details?id=";
    static constexpr const char* kDefaultApplicationId = "com.example.kelvarin";
    static constexpr const char* kDefaultContactAddress = "contact@example.com";
    static constexpr const char* kDefaultVersion = "1.0.0";

    /// The store's application-details address, which the application's identifier follows.
    std::string storeAddress = kDefaultStoreAddress;
    std::string applicationId = kDefaultApplicationId;
    std::string contactAddress = kDefaultContactAddress;
    std::string version = kDefaultVersion;

    /// The published links, or none.
    static StoreLinks* Shared() { return SharedHandle().Get(); }
    void Awake() override { SharedHandle() = this; }

private:
    static platform::Handle<StoreLinks>& SharedHandle() {
        static platform::Handle<StoreLinks> shared;
        return shared;
    }
};

/// Opens the game's page in the platform's store, for a rating.
class NativeRate {
public:
    NativeRate() = delete;
    static void Rate();
    /// The store page's address: the details address followed by the application's identifier.
    static std::string StorePage();
};

/// The mail to the makers, from the options screen.
class ContactMail {
public:
    ContactMail() = delete;
    static constexpr const char* kSubject = "Contact Developers {0}";

    static void Open();
    /// "mailto:" + the address + "?subject=" + the escaped subject with the version in it.
    static std::string Link();
    /// URL escaping as a form field has it, then every "+" (a space) as "%20".
    static std::string EscapeSubject(std::string_view subject);
};

}  // namespace shell

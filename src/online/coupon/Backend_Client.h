// The coupon backend's client: who the player is, the device's language, and coupon
// redemption over the web (a JSON POST to the coupon host's "/coupon/redeem", one reply per
// request, delivered on the main loop). A request that fails is a reply without success.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

struct Backend_Reply {
    std::string state;    // Backend_Client::kSuccess when the coupon was redeemed
    std::string message;  // the service's own words (never shown: every refusal reads the same)
    std::string raw;      // the answer as received
    // The answer's top-level values as JSON text: a text value keeps its quotes ("\"2\"").
    std::map<std::string, std::string> dictionary;
};

class Backend_Client : public eh::Component {
public:
    static constexpr const char* kSuccess = "success";
    using Reply = std::function<void(const Backend_Reply&)>;

    std::string Host;      // scheme and host; "" plays offline (every request fails)
    float Timeout = 10;
    // The longest answer read.
    static constexpr size_t kMaxReplyBytes = 16u << 10;

    void Set_Player_Id(std::string id) { player_id_ = std::move(id); }
    void Set_Nickname(std::string name) { nickname_ = std::move(name); }
    void Set_Language(std::string language) { language_ = std::move(language); }
    const std::string& Player_Id() const { return player_id_; }
    const std::string& Nickname() const { return nickname_; }
    const std::string& Language() const { return language_; }

    void Redeem_Coupon(std::string code, Reply reply);

    // The reply read from an answer's text (a state that is not success for anything that
    // is no JSON object).
    static Backend_Reply Read_Reply(std::string_view text);

private:
    eh::Routine Send(std::string code, Reply reply);
    std::string player_id_, nickname_, language_;
};

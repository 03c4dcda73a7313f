// Login and account operations of the peer.
#include "tests/peer/PeerOperations.h"

namespace twofold::test {

namespace {

using Json = PeerOperations::Json;
using State = Peer::State;
using Call = PeerOperations::Call;
using Ops = PeerOperations;

Json CanSkipAntiAddiction(State& state, const Call&) {
    return Json{{"can", state.canSkipAntiAddiction}};
}

// Checks run from the account name to the device, and the account is created only after all have
// passed. AddPlayer supplies the uid and the token; the rest of the profile is then filled in on
// the stored account.
Json Register(State& state, const Call& call) {
    const std::string account = Ops::Text(call.body, "account");
    if (account.empty()) return Ops::Fail(640, "empty account");
    if (state.FindAccountByName(account) != nullptr) return Ops::Fail(615, "already registered");
    const std::string device = Ops::Text(call.body, "device_id");
    if (!device.empty()) {
        const auto bound = state.deviceBindings.find(device);
        // A device already bound to the same account passes and is simply bound again. When it
        // belongs to another one, the error message is that account's name itself, not a sentence.
        if (bound != state.deviceBindings.end() && bound->second != account)
            return Ops::Fail(639, bound->second);
        state.deviceBindings[device] = account;
    }
    const State::Player player = state.AddPlayer(Ops::Text(call.body, "nickname"), account,
                                                 Ops::Text(call.body, "password"));
    State::Account& a = *state.FindAccount(player.uid);
    a.gender = Ops::I32(call.body, "gender");
    a.country = Ops::Text(call.body, "country");
    a.head = Ops::Text(call.body, "head");
    a.channel = Ops::I32(call.body, "channel");
    a.language = Ops::Text(call.body, "language");
    a.deviceId = device;
    return Ops::LoginAnswer(state, a, player.token);
}

// Gives the account of a known token a name and password. The uid and token stay the same, so the
// reply carries the token that came in.
Json Bind(State& state, const Call& call) {
    const std::string token = Ops::Text(call.body, "token");
    const auto known = state.tokens.find(token);
    const int uid = Ops::I32(call.body, "uid");
    // The token must belong to the uid in the body; a known token sent with another player's uid
    // gets the same 401 as an unknown one.
    if (known == state.tokens.end() || known->second != uid) return Ops::Fail(401, "unknown token");
    const std::string account = Ops::Text(call.body, "account");
    if (account.empty()) return Ops::Fail(640, "empty account");
    const State::Account* owner = state.FindAccountByName(account);
    // Finding the name on this very uid is no conflict, so a repeated bind with the same name goes
    // through and rewrites the profile.
    if (owner != nullptr && owner->uid != uid) return Ops::Fail(615, "already registered");
    State::Account& a = *state.FindAccount(uid);
    a.isGuest = false;
    a.account = account;
    a.password = Ops::Text(call.body, "password");
    a.nickname = Ops::Text(call.body, "nickname");
    a.gender = Ops::I32(call.body, "gender");
    a.country = Ops::Text(call.body, "country");
    a.head = Ops::Text(call.body, "head");
    a.channel = Ops::I32(call.body, "channel");
    return Ops::LoginAnswer(state, a, token);
}

// A uid of 0 or below asks for a new guest, any other uid resumes an existing one with the token
// it already holds.
Json Guest(State& state, const Call& call) {
    const int uid = Ops::I32(call.body, "uid");
    if (uid <= 0) {
        const State::Player player = state.AddPlayer("");
        State::Account& a = *state.FindAccount(player.uid);
        // The name needs the uid, which exists only after AddPlayer, hence the empty nickname
        // passed above. Uid 12 becomes "Guest12".
        a.nickname = "Guest" + std::to_string(a.uid);
        a.language = Ops::Text(call.body, "language");
        // A new guest starts from the state's preset progress, history and assets, so a test can
        // choose what a fresh guest owns.
        a.progress = state.newGuestProgress;
        a.history = state.newGuestHistory;
        a.assets = state.newGuestAssets;
        return Ops::LoginAnswer(state, a, player.token);
    }
    State::Account* a = state.FindAccount(uid);
    const std::string token = Ops::Text(call.body, "token");
    const auto known = state.tokens.find(token);
    // The null test must come first, since the later ones read the account. A missing account, one
    // that is no longer a guest and a wrong token all give the same 607.
    if (a == nullptr || !a->isGuest || known == state.tokens.end() || known->second != uid)
        return Ops::Fail(607, "unknown guest");
    return Ops::LoginAnswer(state, *a, token);
}

Json User(State& state, const Call& call) {
    State::Account* a = state.FindAccountByName(Ops::Text(call.body, "account"));
    if (a == nullptr || a->password != Ops::Text(call.body, "password"))
        return Ops::Fail(606, "unknown account or wrong password");
    // A password login issues a token, whereas Guest and Bind hand back the one they were sent.
    return Ops::LoginAnswer(state, *a, state.IssueToken(a->uid));
}

Json ClientVersion(State& state, const Call&) {
    return Json{{"version", state.minVersion}};
}

// Shares deviceBindings with Register. The map is keyed by device, so a device has one account
// while an account may have several devices; repeating the same pair succeeds.
Json AccountBind(State& state, const Call& call) {
    const std::string account = Ops::Text(call.body, "account_id");
    const std::string device = Ops::Text(call.body, "device_id");
    if (account.empty() || device.empty()) return Ops::Fail(640, "empty account or device");
    const auto bound = state.deviceBindings.find(device);
    if (bound != state.deviceBindings.end() && bound->second != account)
        return Ops::Fail(601, "the device is bound to another account");
    state.deviceBindings[device] = account;
    return Json::object();
}

// Keeps one save per account_id, and a later upload replaces the earlier one. The text is stored
// as it comes, without parsing.
Json ProcessUpload(State& state, const Call& call) {
    const std::string account = Ops::Text(call.body, "account_id");
    if (account.empty()) return Ops::Fail(640, "empty account");
    state.cloudSaves[account] = Ops::Text(call.body, "game_process");
    return Json::object();
}

// Answers 603 only when nothing was uploaded under the account_id; an uploaded empty text is still
// found and returned.
Json ProcessDownload(State& state, const Call& call) {
    const auto it = state.cloudSaves.find(Ops::Text(call.body, "account_id"));
    if (it == state.cloudSaves.end()) return Ops::Fail(603, "no uploaded progress");
    return Json{{"game_process", it->second}};
}

Json Notice(State& state, const Call&) {
    return Json{{"notice", Json{{"cn", state.noticeCn}, {"en", state.noticeEn}}}};
}

}  // namespace

// The table is built on the first call and kept for the rest of the run. The handlers are local to
// their file, so a new operation can be reached by its reqType only through an entry here.
const PeerOperations::Table& PeerOperations::AccountOperations() {
    static const Table table = {
        {"login_canSkipAntiAddiction", &CanSkipAntiAddiction},
        {"login_register", &Register},
        {"login_bind", &Bind},
        {"login_guest", &Guest},
        {"login_user", &User},
        {"login_clientVersion", &ClientVersion},
        {"account_bind", &AccountBind},
        {"account_processUpload", &ProcessUpload},
        {"account_processDownload", &ProcessDownload},
        {"account_notice", &Notice},
    };
    return table;
}

}  // namespace twofold::test

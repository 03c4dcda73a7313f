#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/peer/Peer.h"

namespace twofold::test {

// The peer's in-memory game server. Tests seed it before sending and read it once the reply
// has arrived (the peer's threads touch it only while they answer a request).
//
// Error codes the operations answer with, as {"errCode": N, "error_msg": "..."}: 401 unknown or
// missing token; 601 the device is bound to another account (account_bind); 602 a nickname with
// a banned word; 603 no saved progress for the account; 604 no such level (or a draft of
// another player); 605 no such player; 606 unknown account or wrong password; 607 unknown guest
// or wrong guest token; 608 not the level's author; 609 not enough coins; 610 no such shop
// entry; 611 skin already owned; 612 theme already owned; 613 not enough props; 614 no such
// mail; 615 account already registered; 616 attachment already collected or none; 617 the
// level is not published; 618 following oneself; 619 already following; 620 already
// published; 621 not following; 622 no such comment on the level; 623 not the comment's writer
// or the level's author; 624 comment already liked; 625 comment not liked; 626 comment already
// reported; 627 already collected; 628 not collected; 629 already liked; 630 not liked; 631
// already reported; 632 free gift already sent to the level; 633 empty comment; 634 unknown
// tag; 635 a gift of nothing; 637 a level without a name; 638 an empty nickname; 639 the device
// is bound to another account (login_register, "error_msg" = that account's id); 640 a value out
// of its range; 644 a list slice past the last level; 645 the level has no tags yet.
struct Peer::State {
    struct Account {
        int uid = 0;
        bool isGuest = true;
        std::string account;  // empty for a guest
        std::string password;
        std::string nickname;
        int gender = 0;
        std::string country;
        std::string head = "1";
        int channel = 0;
        std::string language;
        std::string deviceId;
        int fans = 0;
        int64_t gold = 0;
        int64_t sGold = 0;
        int64_t score = 0;
        int64_t rich = 0;
        // "gift_0".."gift_6", "checkpoint", "tip", "note", "video_tip", "theme_N", "avatar_N".
        std::map<std::string, int64_t> assets;
        std::set<int> followed;    // uids
        std::set<int> finished;    // sids
        std::vector<int> history;  // sids played, newest first, each once
        std::set<int> collected;   // sids
        std::string progress;      // the saved progress; empty answers "unknown"
        std::vector<std::string> fbFriends;
    };

    struct Level {
        int sid = 0;
        int authorId = 0;
        std::optional<std::string> name, cover, note, data;
        bool published = false;
        bool isChecked = true;
        std::string timePublish;
        std::string timeUpdate;
        int played = 0;
        std::set<int> supporters, collectors, complainers, freeGivers;
        std::vector<int> rewardList;  // giver uids, first gift first
        int64_t rewardsTotal = 0;     // gifts received, free ones included
        int64_t giftCoins = 0;        // their worth in gift coins
        std::optional<std::string> mainTag;
        std::vector<std::string> subTags;
        std::map<int, int64_t> bestTimes;  // uid -> ms
    };

    struct Comment {
        int cid = 0;
        int sid = 0;
        int uid = 0;
        std::string head, name;
        std::optional<std::string> content;
        std::string time;
        int atCid = 0;
        std::set<int> supporters, complainers;
    };

    // One row of a player's notices; `type` is the list it belongs to ("gift", "reply_stage",
    // "reply_comment", "support_stage", "support_comment").
    struct Notice {
        std::string type;
        int sid = 0;
        int authorId = 0;
        int cid = 0;
    };

    struct Mail {
        int64_t tsCreate = 0;
        std::string title, content;
        bool isRead = false, isStar = false, isGot = false;
        std::map<std::string, int64_t> attach;  // "gift_0".."gift_6"
    };

    // What the player the peer makes with uid `uid` starts with (a fixture's first new guest):
    // its coins and board values and the players it follows, who gain it as a fan.
    struct NewPlayer {
        int64_t gold = 0;
        int64_t sGold = 0;
        int64_t score = 0;
        int64_t rich = 0;
        std::set<int> followed;
    };

    struct ShopEntry {
        int id = 0;
        int64_t price = 0;
        int64_t priceS = 0;  // themes: the gift-coin price
        int priority = 0;
    };
    struct ItemPackage {
        std::string name;
        int64_t price = 0;
        std::vector<std::pair<std::string, int64_t>> items;
    };
    struct GameStartNotice {
        std::string title, content, from;
    };

    std::map<int, Account> accounts;
    std::map<std::string, int> tokens;                  // login token -> uid
    std::map<std::string, std::string> deviceBindings;  // device id -> account id
    std::map<std::string, std::string> cloudSaves;      // account id -> progress record
    std::map<int, Level> levels;
    std::map<int, Comment> comments;
    std::map<int, std::vector<Notice>> notices;  // by the uid who gets them
    std::map<int, std::vector<Mail>> mails;      // by uid
    std::map<std::string, std::string> files;    // GET /files/<id>

    // The shop: gift i costs gifts[i].price coins; a package's items are added on purchase.
    std::vector<ShopEntry> gifts;
    std::vector<ShopEntry> themes;
    std::vector<ShopEntry> avatars;
    std::vector<ItemPackage> itemPackages;

    std::set<std::string> bannedWords = {"badword"};
    std::string minVersion = "force_update_v0.0.0";
    std::string noticeCn = "公告";
    std::string noticeEn = "Notice";
    bool canSkipAntiAddiction = false;
    // The saved progress a new guest starts with; empty: none ("unknown").
    std::string newGuestProgress;
    // The levels a new guest has played already (sids, newest first).
    std::vector<int> newGuestHistory;
    // The props and gifts a new guest owns ("checkpoint", "gift_0", ...).
    std::map<std::string, int64_t> newGuestAssets;
    std::map<int, NewPlayer> newPlayers;  // by the uid the player will have
    std::optional<GameStartNotice> gameStartNotice;
    // Replies as {"body": payload} when set, else the payload alone.
    bool wrapReplies = true;
    // Seconds since 1970 (UTC) on the server's clock; each request moves it a second on.
    int64_t clock = 1714564800;
    uint32_t randomSeed = 7;

    // The uid of the first player the peer makes itself (the fixture's first new guest).
    static constexpr int FIRST_NEW_UID = 1001;
    int nextUid = FIRST_NEW_UID;
    int nextSid = 1;
    int nextCid = 1;
    int64_t nextMailTs = 1714564800000;
    int nextToken = 1;
    int nextFile = 1;

    State();

    struct Player {
        int uid = 0;
        std::string token;
    };
    // A logged-in player; a guest when `account` is empty. It takes the next uid no account has,
    // starts as `newPlayers` says for that uid and counts as a fan every account that follows
    // that uid already.
    Player AddPlayer(const std::string& nickname, const std::string& account = "",
                     const std::string& password = "");
    std::string IssueToken(int uid);
    // A level by `authorUid`, published or a draft; its sid.
    int AddLevel(int authorUid, const std::string& name, bool published);
    // A mail for `uid`; its ts_create.
    int64_t AddMail(int uid, const std::string& title, const std::string& content,
                    std::map<std::string, int64_t> attach = {});

    Account* FindAccount(int uid);
    const Account* FindAccount(int uid) const;
    Account* FindAccountByName(const std::string& account);
    Level* FindLevel(int sid);
    // "YYYY-MM-DD hh:mm:ss" of the server's clock.
    std::string TimeText() const;
};

}  // namespace twofold::test

#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/content/MapCover.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/UIPageMain.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace twofold::test {

// The start scene as the game builds it, on the server double, with the community page found;
// the finished-level list counts as arrived unless a test says otherwise.
struct CommunityPage {
    explicit CommunityPage(bool isOnline = true, bool isOpened = true) {
        RegisterGameScenes(t.Get());
        t.Get().GetDevice().SetReachabilityOverride(isOnline ? engine::Reachability::LAN
                                                             : engine::Reachability::None);
        t.Get().Scenes().LoadScene(SceneHelper::SCENE_START);
        t.RunFrames(2);
        root = UIRootMain::GetInstance();
        page = root->GetUIPageUGC();
        main = root->GetuiUIPageMain();
        client = NetworkController::GetInstance();
        client->token = "t0k";
        client->isLoadedFinishStageList = true;
        // Opened: the page's lists lay out only while it shows.
        if (isOpened) page->Show();
    }

    // A stage_listAll reply holding `levels` in `order`, as the server sends it.
    static std::string ListReply(const std::vector<MapInfo>& levels, const std::string& order) {
        engine::Json stages = engine::Json::array();
        for (const MapInfo& info : levels)
            stages.push_back({{"sid", info.sid},
                              {"name", info.name},
                              {"cover", info.cover},
                              {"author_name", info.author_name},
                              {"author_head", info.author_head},
                              {"author_id", info.author_id},
                              {"time_publish", info.time_publish},
                              {"support", info.support},
                              {"played", info.played},
                              {"comment", info.comment},
                              {"rewards_total", 0}});
        return engine::Json{{"body", {{"order", order}, {"stages", stages}}}}.dump();
    }

    // Levels with sids from `firstSid` on, each by its own author.
    static std::vector<MapInfo> Levels(int count, int firstSid = 1) {
        std::vector<MapInfo> levels;
        for (int i = 0; i < count; ++i) {
            MapInfo info;
            info.sid = firstSid + i;
            info.name = "level " + std::to_string(info.sid);
            info.cover = std::string(ServerDouble::BASE_URL) + "files/cover-" +
                         std::to_string(info.sid) + ".png";
            info.author_id = 100 + info.sid;
            info.author_head = "3";
            info.time_publish = "2021-03-05 18:22:10";
            levels.push_back(info);
        }
        return levels;
    }

    // The sids the shown slots of a list show, in slot order.
    static std::vector<int> ShownSids(const std::vector<engine::Ref<MapCoverBG>>& slots) {
        std::vector<int> sids;
        for (const auto& slot : slots)
            if (slot && slot->GetGameObject()->ActiveSelf())
                sids.push_back(slot->GetMapCover()->GetMapInfo().sid);
        return sids;
    }
    static int Shown(const std::vector<engine::Ref<MapCoverBG>>& slots) {
        return static_cast<int>(ShownSids(slots).size());
    }

    // The player drags the content far past its end, the page hears it, and the content is
    // let go at its top again.
    template <class F>
    static void Pull(engine::RectTransform* content, F&& onMoved) {
        content->SetAnchoredPosition({0.0f, content->GetSize().y + 1000.0f});
        onMoved();
        content->SetAnchoredPosition({0.0f, 0.0f});
    }

    // The "start" of every stage_listAll of `order` sent so far.
    std::vector<int> ListStarts(const std::string& order) const {
        std::vector<int> starts;
        for (const auto& sent : server.Posted())
            if (sent.reqType == "stage_listAll" && sent.body.value("order", "") == order)
                starts.push_back(sent.body.value("start", -1));
        return starts;
    }

    CommonLoading* Panel() const { return main->commonLoading.Get(); }
    bool IsPanelShown() const { return Panel()->GetGameObject()->ActiveSelf(); }

    TestEngine t;
    ServerDouble server;
    UIRootMain* root = nullptr;
    UIPageUGC* page = nullptr;
    UIPageMain* main = nullptr;
    NetworkController* client = nullptr;
};

}  // namespace twofold::test

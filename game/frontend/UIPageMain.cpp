/*
 * Takes the start page from set-up to a logged-in or offline menu. OnBegin hides the panels and
 * then enters the menu directly, asks the server for a notice, or opens the board offline. From
 * the board, a login or offline choice leads through HideimageNoticeAndLogin to InitMainScene and
 * the delayed fade-in, while OnLogin fetches the player's data and loads the save. The steps share
 * GameData's stored accounts and the flags IsLogin, isWaitingNotice and isClosingBoard, which must
 * be set before the calls that read them.
 */
#include "game/frontend/UIPageMain.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/PlatformHelper.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/online/AndroidHelper.h"
#include "game/online/FacebookHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/MyText.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"

namespace twofold {

namespace {

// Language lines of the board.
constexpr int TEXT_OFFLINE_BOARD = 911;

// The folder of downloaded pictures under the data folder, emptied at every login.
constexpr const char* IMAGE_CACHE_FOLDER = "ImageCache";

// Edges of the consent nudge: the tip slides and the row shakes.
constexpr float CHECK_TIP_SLIDE = -60.0f;  // px
constexpr float CHECK_TIP_TIME = 1.0f;     // s
constexpr float ROW_SHAKE = 7.0f;          // px
constexpr float ROW_SHAKE_TIME = 0.1f;     // s
constexpr int ROW_SHAKE_LOOPS = 3;

// The four lists of published levels fetched after a login, each entries 0 to 100.
constexpr const char* PREFETCH_ORDERS[] = {"time_publish", "played", "support", "reward"};
constexpr int PREFETCH_END = 100;

// True only when the part and all its parents are active; HideimageNoticeAndLogin uses it to tell
// whether the board is really open.
template <class T>
bool IsShownInScene(const engine::Ref<T>& part) {
    return part && part->GetGameObject()->ActiveInHierarchy();
}

void SetShownObject(engine::GameObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void SetShownObject(const engine::Ref<engine::GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// A missing panel or path gives null, which SetShownObject ignores, so a board without the child
// passes through unchanged.
engine::GameObject* ChildOf(const engine::Ref<engine::Image>& panel, std::string_view path) {
    return panel ? panel->GetGameObject()->Find(path) : nullptr;
}

bool IsKorst() {
    return GameSetting::IS_ANDROID_VESSIMORA_VERSION;
}

bool IsRealNameEdition() {
    return GameSetting::IS_ANDROID_VESSIMORA_VERSION || GameSetting::IS_ANDROID_RIVPOD_VERSION;
}

// The editions whose consent row is hidden, so the toggle stands on from the start.
bool IsConsentRowHidden() {
    return GameSetting::IS_ANDROID_GP_VERSION || GameSetting::IS_IOS_OUT_VERSION;
}

// The social network's register-or-login, which ends in OnLogin.
void FacebookLogin() {
    FacebookHelper::Login(FBLoginType::REGISTER);
}

}  // namespace

// The list is cleared and gathered anew, so a repeated call leaves no duplicates.
void UIPageMain::OnCreate() {
    UIPage::OnCreate();
    _myTexts.clear();
    for (MyText* text : GetGameObject()->GetComponentsInChildren<MyText>(true))
        _myTexts.emplace_back(text);
}

void UIPageMain::OnBegin() {
    // The panels are still active here, so every button below them is wired.
    UIPage::OnBegin();
    if (PlatformHelper::IsAndroid() && GameSetting::IS_ANDROID_GP_VERSION) {
        if (AndroidHelper* bridge = AndroidHelper::GetInstance()) bridge->SetDevicesIDToAS();
    }
    // Must come before the branches below, which decide by GameData's flags.
    GameData::Load();
    AudioController* audio = AudioController::GetInstance();
    // Left alone when this track is already playing, so coming back doesn't restart it.
    if (!audio->IsPlaying(MusicType::outside_scene0)) audio->Play(MusicType::outside_scene0);

    UIUtils::SetShown(imageChooseHead, false);
    UIUtils::SetShown(imageWaitUGC, false);
    UIUtils::SetShown(imageGameStartNotice, false);
    UIUtils::SetShown(imageTutorial, false);
    SetShownObject(imageSuggestBind, false);
    UIUtils::SetShown(imageNoticeAndLogin, false);
    ShowimageAgainstTouch();
    UIUtils::SetShown(imageAntiAddictionRegister, false);
    UIUtils::SetShown(btnCloseRegisterAntiAddiction, false);
    UIUtils::SetShown(imageSetUserName, false);

    if (settings) preSettinPos = settings->GetAnchoredPosition();

    if (togglePrivateAndUser) {
        // Set without notice and before the listener is added, so the initial state triggers no
        // callback. Later changes show the tip when the toggle goes off and hide it when it goes
        // on.
        togglePrivateAndUser->SetIsOnWithoutNotify(IsConsentRowHidden());
        togglePrivateAndUser->OnValueChanged().AddListener([this](bool isOn) {
            if (ttansformPrivateCheckTip)
                ttansformPrivateCheckTip->GetGameObject()->SetActive(!isOn);
        });
    }

    const bool isOnline = NetworkController::NetAvailable();
    if (isOnline) NetworkController::GetInstance()->Login_ClientVersion();

    if (GameData::isShowedNoticeAndLogin) {
        InitMainScene();
    } else if (isOnline) {
        // Set before the request: an answer that arrived while this is false would be taken for a
        // late one.
        isWaitingNotice = true;
        NetworkController::GetInstance()->Account_Notice();
        StartRoutine(WaitNoticeAnswer());
    } else {
        // Offline the board opens at once, and this opening leaves isShowedNoticeAndLogin as it
        // is, so a later start page with a connection can still ask for the notice.
        ShowimageNoticeAndLogin(GameString::GetString(TEXT_OFFLINE_BOARD), true, false);
    }
}

// Races against OnNoticeAnswer: whichever comes first clears isWaitingNotice and opens the board,
// and the other finds it false.
engine::Routine UIPageMain::WaitNoticeAnswer() {
    co_await engine::RealSeconds(NOTICE_WAIT_SECONDS);
    if (!isWaitingNotice) co_return;
    engine::Log::Warning("notice board: no notice yet, opening the board with its own text");
    isWaitingNotice = false;
    isNoticeOpenedByWait = true;
    ShowimageNoticeAndLogin("", false, false);
}

// An answer without a notice still opens the board, with value_or turning it into an empty text.
// Once the wait has ended, the early return keeps a late answer from reopening a board the player
// may have closed.
void UIPageMain::OnNoticeAnswer(const std::optional<std::string>& notice) {
    if (!isWaitingNotice) {
        // The board opened without it: the late notice only replaces the text.
        if (isNoticeOpenedByWait && notice && !notice->empty() && textNoticeOnLoginContent)
            textNoticeOnLoginContent->SetText(*notice);
        return;
    }
    isWaitingNotice = false;
    ShowimageNoticeAndLogin(notice.value_or(""), false, false);
}

// Opens the board in one of three forms: offline with no login group, notice alone for a
// registered account, or notice with login. outLine wins over the other two conditions, and
// showLoginPart forces the login form for a registered player.
void UIPageMain::ShowimageNoticeAndLogin(const std::string& noticeStr, bool outLine,
                                         bool showLoginPart) {
    if (!outLine) GameData::isShowedNoticeAndLogin = true;
    if (!noticeStr.empty() && textNoticeOnLoginContent)
        textNoticeOnLoginContent->SetText(noticeStr);

    const bool isToggleOn = togglePrivateAndUser && togglePrivateAndUser->IsOn();
    if (IsConsentRowHidden()) {
        UIUtils::SetShown(ttansformPrivateCheckTip, false);
        UIUtils::SetShown(togglePrivateAndUser, false);
        UIUtils::SetShown(ttansformPrivateAndUser, false);
    } else {
        UIUtils::SetShown(ttansformPrivateCheckTip, !isToggleOn);
    }

    if (outLine) {
        // ShowLoginPart switches one edition's group on, so the groups must be hidden after it,
        // not before.
        ShowLoginPart();
        for (const auto* group : {&goImageLoginRiv, &goImageLoginKR, &goImageLoginGP,
                                  &goImageLoginIosIn, &goImageLoginIosOut})
            SetShownObject(*group, false);
        if (engine::GameObject* text =
                ChildOf(imageNoticeAndLogin, "ImageLoginBG/ImageLogin1/Text"))
            if (auto* label = text->GetComponent<engine::Text>())
                label->SetText(GameString::GetString(TEXT_OFFLINE_BOARD));
    } else if (GameData::haveRegisterUGC && !showLoginPart) {
        ShowOnlyNotice();
    } else {
        ShowLoginPart();
    }

    UIUtils::SetShown(imageNoticeAndLogin, true);
    // The blocker goes once the board is up, so that its buttons can be pressed.
    HideimageAgainstTouch();
}

// Does nothing when the board isn't visible, so OnLogin can call it for a board already closed
// without entering the menu a second time.
void UIPageMain::HideimageNoticeAndLogin() {
    if (!IsShownInScene(imageNoticeAndLogin)) return;
    UIUtils::SetShown(imageNoticeAndLogin, false);
    // Marks the menu entry as coming from the board: InitMainScene then leaves the fade-in of a
    // player not logged in to the call below. The flag is cleared again for entries without a
    // board.
    isClosingBoard = true;
    InitMainScene();
    isClosingBoard = false;
    ShowimageAgainstTouch();
    ScheduleFadeIn();
}

// A pending call is cancelled first, so repeated requests restart the delay and leave one fade-in.
// Closing the board after a login asks twice, once in InitMainScene and once after it.
void UIPageMain::ScheduleFadeIn() {
    CancelInvoke("SetIsChangeAlpha");
    Invoke("SetIsChangeAlpha", TimeChangeAlpha, [this] { SetIsChangeAlpha(); });
}

// Undoes ShowOnlyNotice: the board returns to its remembered place and the login area reappears. A
// reginNoticePosX of 0 means nothing was remembered, and the board stays where it is.
void UIPageMain::ShowLoginPart() {
    engine::GameObject* board = ChildOf(imageNoticeAndLogin, "ImageBoardNotice");
    if (board && reginNoticePosX != 0.0f) {
        engine::Transform* t = board->GetTransform();
        t->SetLocalPosition({reginNoticePosX, t->GetLocalPosition().y, 0.0f});
    }
    SetShownObject(ChildOf(imageNoticeAndLogin, "ImageLoginBG"), true);
    SetShownObject(ChildOf(imageNoticeAndLogin, "ImageBoardNotice/BtnCloseNoticeWithoutLogin"),
                   false);

    // Compares addresses, so the argument must be one of the five members themselves; a copy would
    // match none and hide all groups.
    const auto showOnly = [this](const engine::Ref<engine::GameObject>& shown) {
        for (const auto* group : {&goImageLoginRiv, &goImageLoginKR, &goImageLoginGP,
                                  &goImageLoginIosIn, &goImageLoginIosOut})
            SetShownObject(*group, group == &shown);
    };
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        showOnly(goImageLoginRiv);
        engine::GameObject* group = goImageLoginRiv.Get();
        engine::GameObject* qq = group ? group->FindChild("ButtonQQLogin") : nullptr;
        engine::GameObject* wx = group ? group->FindChild("ButtonWeChatLogin") : nullptr;
        engine::GameObject* textObject = group ? group->FindChild("Text") : nullptr;
        engine::Text* text = textObject ? textObject->GetComponent<engine::Text>() : nullptr;
        // With both accounts bound QQ wins. Its button takes the WeChat button's place, since that
        // one is hidden.
        if (GameData::isBindQQ) {
            if (qq && wx)
                qq->GetTransform()->SetLocalPosition(wx->GetTransform()->GetLocalPosition());
            SetShownObject(wx, false);
            if (text)
                text->SetText("您之前绑定过QQ，请重新用该关联账号进行授权登陆以体验编辑器相关内容");
        } else if (GameData::isBindWX) {
            SetShownObject(qq, false);
            if (text)
                text->SetText(
                    "您之前绑定过微信，请重新用该关联账号进行授权登陆以体验编辑器相关内容");
        }
    } else if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        showOnly(goImageLoginKR);
    } else if (GameSetting::IS_ANDROID_GP_VERSION) {
        showOnly(goImageLoginGP);
    } else if (GameSetting::IS_IOS_IN_VERSION) {
        showOnly(goImageLoginIosIn);
        if (engine::Button* apple = GetButton("ButtonAppleLoginCN")) {
            const bool isChinese = GameData::languageIndex == 1;
            if (auto* image = apple->GetGameObject()->GetComponent<engine::Image>()) {
                const char* name = isChinese ? "s_in" : "s_in_6";
                auto sprite = AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, name);
                image->SetSprite(sprite ? sprite : engine::SpriteAtlas::MakePlaceholder(name));
            }
            SetShownObject(apple->GetGameObject()->FindChild("TextSignWithApple"), isChinese);
        }
    } else if (GameSetting::IS_IOS_OUT_VERSION) {
        showOnly(goImageLoginIosOut);
    }
}

// Centres the board and drops the login area, then logs in with the stored account that the
// edition and bindType select.
void UIPageMain::ShowOnlyNotice() {
    if (engine::GameObject* board = ChildOf(imageNoticeAndLogin, "ImageBoardNotice")) {
        engine::Transform* t = board->GetTransform();
        const engine::Vector3 at = t->GetLocalPosition();
        // A second call finds the board centred already and keeps the place it came from.
        if (at.x != 0.0f) reginNoticePosX = at.x;
        t->SetLocalPosition({0.0f, at.y, 0.0f});
    }
    SetShownObject(ChildOf(imageNoticeAndLogin, "ImageLoginBG"), false);

    // The stored id goes to the server as it stands, never into a text or the log.
    const std::string* account = &GameData::accountID;
    if (GameData::bindType == BindType::RIV_QQ || GameData::bindType == BindType::RIV_WX) {
        account = GameData::isBindQQ ? &GameData::unionIDRivpodQQ : &GameData::unionIDRivpodWX;
    } else if (GameData::bindType == BindType::KORST_CHANEL) {
        // The Korst edition keeps its channel account in unionIDKorst.
        account = &GameData::unionIDKorst;
    }
    NetworkController* client = NetworkController::GetInstance();
    if (GameSetting::IS_ANDROID_GP_VERSION || IsRealNameEdition()) {
        // These editions use no separate password here: the same id is sent twice, and with no
        // bind type nothing is sent.
        if (GameData::bindType != BindType::NULL_) client->Login_User(*account, *account, {});
    } else if (GameSetting::IS_IOS_IN_VERSION || GameSetting::IS_IOS_OUT_VERSION) {
        const BindType cloud =
            GameSetting::IS_IOS_IN_VERSION ? BindType::IOS_IN_ICLOUD : BindType::IOS_OUT_ICLOUD;
        if (GameData::bindType == cloud) {
            client->Login_User(GameData::accountID, GameData::accountPassword, {});
        } else {
            // TODO(wire): the iOS registration of a new account (Login_Register), with the
            // wait tip and the default head "14" and nickname "unknow".
            engine::Log::Info("notice board: the iOS account registration is not available");
        }
    }
}

// Answers whether the toggle is on; when it isn't, the call also starts the nudge, so callers use
// it as the gate before a login that needs consent. A page without a toggle counts as not agreed.
bool UIPageMain::CheckHaveReadPrivateAndUser() {
    if (togglePrivateAndUser && togglePrivateAndUser->IsOn()) return true;
    engine::Transform* tip = ttansformPrivateCheckTip.Get();
    engine::Transform* row = ttansformPrivateAndUser.Get();
    // Running tweens stop before the positions are read or reset, or they would keep moving the
    // parts afterwards.
    if (tip) engine::Tweens::Kill(tip);
    if (row) engine::Tweens::Kill(row);
    // Resting places are noted at the first nudge, with 0 meaning not yet noted.
    if (tip && checkX == 0.0f) checkX = tip->GetLocalPosition().x;
    if (row && priverY == 0.0f) priverY = row->GetLocalPosition().y;
    if (tip) {
        const engine::Vector3 at = tip->GetLocalPosition();
        // Back to the resting place first, as the slide is relative. From 200 it swings between
        // 200 and 140; stopped at 170 and started from there, it would swing between 170 and 110.
        tip->SetLocalPosition({checkX, at.y, at.z});
        // The -1 repeats the slide without end until the next nudge kills it; the toggle's
        // listener hides the tip once consent is given.
        engine::Tweens::LocalMoveX(tip, CHECK_TIP_SLIDE, CHECK_TIP_TIME)
            .SetRelative(true)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (row) {
        const engine::Vector3 at = row->GetLocalPosition();
        row->SetLocalPosition({at.x, priverY, at.z});
        engine::Tweens::LocalMoveY(row, ROW_SHAKE, ROW_SHAKE_TIME, ROW_SHAKE_LOOPS,
                                   engine::LoopType::Yoyo)
            .SetRelative(true);
    }
    return false;
}

// Enters the menu: picks a login from what is stored, hides the pack logos, records the scroll
// position and reopens the tutorial after a level played from it. An existing login only schedules
// the fade-in; otherwise stored accounts come before the guest.
void UIPageMain::InitMainScene() {
    if (GameSetting::IS_UGC_VERSION) {
        NetworkController* client = NetworkController::GetInstance();
        if (IsLogin) {
            ScheduleFadeIn();
        } else if (GameData::isEverLogin) {
            // Stored credentials go straight to the server.
            const std::string* account = nullptr;
            const std::string* password = nullptr;
            // Each edition points at the ids it stores; when no binding matches, both pointers
            // stay null and empty strings are sent.
            if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
                if (GameData::isBindKorstChannel) account = password = &GameData::unionIDKorst;
            } else if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
                if (GameData::isBindQQ) {
                    account = password = &GameData::unionIDRivpodQQ;
                } else if (GameData::isBindWX) {
                    account = password = &GameData::unionIDRivpodWX;
                }
            } else if (GameSetting::IS_ANDROID_GP_VERSION || GameSetting::IS_IOS_IN_VERSION ||
                       GameSetting::IS_IOS_OUT_VERSION) {
                account = &GameData::accountID;
                password = &GameData::accountPassword;
            }
            static const std::string NONE;
            client->Login_User(account ? *account : NONE, password ? *password : NONE, {});
        } else if (GameData::guestUID >= 0) {
            client->Login_Guest(GameData::guestToken, GameData::guestUID);
        }
        // Entered without a board to close (it was shown earlier in this run): nothing else
        // would start the fade-in, and the menu would stay behind the blocker.
        if (!IsLogin && !isClosingBoard) ScheduleFadeIn();
    } else {
        ScheduleFadeIn();
    }

    if (engine::GameObject* view = scrollView ? scrollView->GetGameObject() : nullptr) {
        for (engine::Button* button : view->GetComponentsInChildren<engine::Button>(true)) {
            const std::string& name = button->GetGameObject()->GetName();
            // Ten characters are the nine of the prefix and one digit: ButtonDLC3 matches,
            // ButtonDLC0 and ButtonDLC12 don't.
            if (name.size() == 10 && name.rfind("ButtonDLC", 0) == 0 && name[9] >= '1' &&
                name[9] <= '9')
                SetShownObject(button->GetGameObject()->FindChild("ImageLogo"), false);
        }
    }
    if (scrollView) preScrollViewPos = scrollView->GetAnchoredPosition();
    // Cleared as it is used, so the tutorial list opens once per return and not again at the next
    // visit.
    if (GameData::indexOfPlayFromTutorial > 0) {
        GameData::indexOfPlayFromTutorial = 0;
        UIUtils::SetShown(imageTutorial, true);
    }
}

// Switches the page to the logged-in state, then starts the fetches and loads the save. The flags
// come first because closing the board runs InitMainScene, which reads them. The log notes only
// whether a save came, not its content.
void UIPageMain::OnLogin(const std::string& progress, bool hideNotice) {
    engine::Log::Info(std::string("OnLogin: ") + (hideNotice ? "notice closed" : "notice kept") +
                      ", server save " + (progress == "unknown" ? "none" : "present"));
    GameSetting::IS_UGC_VERSION = true;
    // Were this still false, closing the board below would make InitMainScene send another login.
    IsLogin = true;
    GameData::isSyncFromAcount = false;
    HideChooseHead();
    if (hideNotice) HideimageNoticeAndLogin();

    NetworkController* client = NetworkController::GetInstance();
    // The mall list is asked for in the callback of the own-info request, and the recommendations
    // likewise wait for the finished list; the list requests below go out without waiting.
    client->Common_GetMyInfo([] { NetworkController::GetInstance()->Common_GetMallList(); });
    client->Common_FinishedList([] { NetworkController::GetInstance()->Stage_Recommend({}); });
    for (const char* order : PREFETCH_ORDERS)
        client->Stage_List_All(order, {}, 0, PREFETCH_END);
    if (NetworkController::NetAvailable()) client->Login_ClientVersion();

    // Without a running engine the cache is left alone. The error_code form of exists reports
    // trouble as false instead of throwing, and the deletion is then skipped.
    if (engine::Engine* engine = engine::Engine::TryCurrent()) {
        const std::filesystem::path cache = engine->DataFolder() / IMAGE_CACHE_FOLDER;
        std::error_code error;
        if (std::filesystem::exists(cache, error)) GameUtils::DeleteAllFile(cache.string());
    }

    client->Common_Email(false);
    client->Common_Notice();
    // The server's save replaces the local one, then uploads start, then a level left from an
    // unfinished upload goes up again.
    GameData::LoadNetSaveData(progress);
    CheckAddictionReg();
}

void UIPageMain::ShowimageSetUserName(std::function<void()> callBack) {
    engine::Button* button = GetButton("ButtonSetUserName");
    if (button) {
        // Every opening brings its own callback, so earlier listeners must go, or one click would
        // send several requests with outdated callbacks.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this, callBack] {
            const std::string entry =
                inputFieldSetUserName ? inputFieldSetUserName->GetText() : std::string();
            // An empty entry keeps the panel open and sends nothing.
            if (entry.empty()) return;
            HideimageSetUserName();
            NetworkController::GetInstance()->Common_ModifyUser(
                entry, UserInfo::gender, UserInfo::country, UserInfo::head, callBack);
        });
    }
    UIUtils::SetShown(imageSetUserName, true);
}

void UIPageMain::HideimageSetUserName() {
    UIUtils::SetShown(imageSetUserName, false);
}

// A text without a value keeps its present content, so a caller can change one part alone.
void UIPageMain::ShowGameStartNotice(const std::optional<std::string>& title,
                                     const std::optional<std::string>& content,
                                     const std::optional<std::string>& from) {
    if (title && textNoticeTitle) textNoticeTitle->SetText(*title);
    if (content && textNoticeContent) textNoticeContent->SetText(*content);
    if (from && textNoticeFrom) textNoticeFrom->SetText(*from);
    UIUtils::SetShown(imageGameStartNotice, true);
}

void UIPageMain::ShowChooseHead() {
    UIUtils::SetShown(imageChooseHead, true);
}

void UIPageMain::HideChooseHead() {
    UIUtils::SetShown(imageChooseHead, false);
}

void UIPageMain::HideGameStartNotice() {
    UIUtils::SetShown(imageGameStartNotice, false);
}

// Dispatches a login button by name. Only a chosen head returns true; other names give false
// whether or not they started something, so the result doesn't tell if a login began.
bool UIPageMain::OnClickLogin(const std::string& name) {
    static constexpr std::string_view CHOOSE_HEAD = "ButtonChooseHead";
    if (name.find(CHOOSE_HEAD) != std::string::npos) {
        // What follows the prefix is the head: ButtonChooseHead14 gives "14", and the bare name an
        // empty string. It is stored before the guest login goes out.
        UserInfo::head = name.size() > CHOOSE_HEAD.size() ? name.substr(CHOOSE_HEAD.size()) : "";
        if (commonLoading) commonLoading->Show(CommonLoadType::Login, 1, "游客登录中...", 1.0f);
        NetworkController::GetInstance()->Login_Guest(GameData::guestToken, GameData::guestUID);
        return true;
    }
    const auto waitTip = [this](const char* text) {
        if (mainWaitTips) mainWaitTips->ShowWaitTip(text, false);
    };
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    // TODO(wire): the native logins answer through the bridge, which has no account service on
    // this platform; their answers end in OnLogin.
    if (name == "ButtonQQLogin") {
        if (!CheckHaveReadPrivateAndUser()) return false;
        waitTip("正在跳转QQ登录授权...");
        if (bridge) bridge->CallLoginQQ(true);
    } else if (name == "ButtonWeChatLogin") {
        if (!CheckHaveReadPrivateAndUser()) return false;
        waitTip("正在跳转微信登录授权...");
        if (bridge) bridge->CallLoginWX(true);
    } else if (name == "ButtonKRChanelLogin") {
        if (!CheckHaveReadPrivateAndUser()) return false;
        if (bridge) bridge->CallLoginKorstChannel(true);
    } else if (name == "ButtonFBGPLogin") {
        waitTip("FB Login...");
        FacebookLogin();
    } else if (name == "ButtonGoogleGPLogin") {
        waitTip("Google Login...");
        if (bridge) bridge->GoogleLogin(true);
    } else if (name == "ButtonAppleLoginCN" || name == "ButtonOUTAppleLogin") {
        engine::Log::Info("点击苹果账号登录");
    } else if (name == "ButtonOUTFBLogin") {
        engine::Log::Info("点击FB账号登录");
        FacebookLogin();
    } else if (name == "ButtonGuestLogin") {
        if (!CheckHaveReadPrivateAndUser()) return false;
        // Undoes an earlier offline choice; InitMainScene, reached through the board's closing,
        // would otherwise send no guest login.
        GameSetting::IS_UGC_VERSION = true;
        if (GameData::guestUID > 0) {
            // InitMainScene sends the guest login.
            HideimageNoticeAndLogin();
        } else {
            ShowChooseHead();
        }
    } else if (name == "ButtonOffLineLogin") {
        OnClickOffLine();
    } else if (name == "ButtonFaceBook") {
        FacebookLogin();
    } else if (name == "ButtonGuest") {
        ShowChooseHead();
    }
    return false;
}

// Returns true for the three names it handles, even when consent is missing and the board stays.
// In the Korst edition with a bridge both documents' links come from the bridge, otherwise from
// the settings keys.
bool UIPageMain::OnClickNoticeBoard(const std::string& name) {
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    if (name == "ButtonPrivateAndUser") {
        if (IsKorst() && bridge) {
            OpenLink(bridge->GetPrivacyPolicyUrl(), "privacy policy");
        } else {
            OpenLinkSetting(PRIVACY_POLICY_URL_KEY);
        }
        return true;
    }
    if (name == "ButtonPrivateAndUser1") {
        if (IsKorst() && bridge) {
            OpenLink(bridge->GetUserProtocolUrl(), "user agreement");
        } else {
            OpenLinkSetting(USER_AGREEMENT_URL_KEY);
        }
        return true;
    }
    if (name == "BtnCloseNoticeWithoutLogin") {
        if (togglePrivateAndUser && togglePrivateAndUser->IsOn()) {
            HideimageNoticeAndLogin();
        } else {
            // The board stays open and the nudge shows why; the result isn't needed, as consent is
            // already known to be missing.
            CheckHaveReadPrivateAndUser();
        }
        return true;
    }
    return false;
}

void UIPageMain::OnClickOffLine() {
    // The two channel editions follow the real-name rules (UIPageMainRealName.cpp).
    if (IsRealNameEdition()) return OnClickOffLineAntiAddiction();
    if (!CheckHaveReadPrivateAndUser()) return;
    // Cleared before the board closes, so that InitMainScene takes the offline branch and sends no
    // login.
    GameSetting::IS_UGC_VERSION = false;
    HideimageNoticeAndLogin();
}

}  // namespace twofold

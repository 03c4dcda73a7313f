#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "game/content/AbilityType.h"
#include "game/content/TutorialType.h"

namespace engine {
class GameObject;
class Text;
class Texture;
}  // namespace engine

namespace twofold {

class UIPageShare;

// The records lower code raises through EventHub for upper code to act on. Each is a plain
// value; the handlers that act on them are wired in WireGameEvents.

// An analytics event by name (the analytics glue sends it).
struct AnalyticsEvent {
    std::string name;
};

// Saved progress
// The progress was saved on this device; the server keeps a copy once the account's copy is read.
struct ProgressSavedEvent {
    std::string progressJson;
};
// Every chapter of the story and the packs is cleared.
struct AllLevelsPassedEvent {};
// The progress went back to a new player's: the tutorial and the world map start over.
struct ProgressResetEvent {};
// A level built while offline waits on the device; now that the account's copy is read it goes up.
struct CachedLevelUploadEvent {
    std::string levelText;
};

// Level flow

struct MapData;

// The level page is to show this level record (the handler may move from it), then the move
// part, and the editor's item picker is to close.
struct ShowLevelPageEvent {
    MapData* mapData = nullptr;
};

// The fade page is to fade to black, then the home interior to close; on a pack hub the fade,
// once black, loads pack level mapIDForDLC.
struct ShowGameOverEvent {
    int mapIDForDLC = 0;
};

// The home interior is to show (the editor's item picker closing first), or to close.
struct ShowHomePageEvent {};
struct CloseHomePageEvent {};

// The pause page is to show with its texts printed afresh, or to close.
struct ShowPausePageEvent {};
struct ClosePausePageEvent {};

// The detail page is to show (a pause that has a detail waiting).
struct ShowDetailPageEvent {};

// The rating prompt is to show.
struct ShowRatePageEvent {};

// A text of the pause page finished printing: its close button `closeIndex` is to show.
struct PauseTextPrintedEvent {
    int closeIndex = 0;
};

// The in-play tips menu is to show.
struct ShowVideoPadPageEvent {};

// The level flow entered a state; the level camera, the level page, the tutorials and the pack
// result follow it.
struct LevelIdleEvent {};
struct LevelStartEvent {};
struct LevelPlayingEvent {};
struct LevelPausedEvent {};
struct LevelResumedEvent {};
struct LevelRestartEvent {};

// The player went into the inside world (true) or back outside (false).
struct WorldSideChangedEvent {
    bool isInside = false;
};

// The level flow controller is gone: what it kept for the level goes with it.
struct LevelFlowEndedEvent {};

// A level start to report to the native side (its analytics).
struct LevelStartReportEvent {
    int mapID = 0;
};

// The touch controls are to match the control mode again.
struct TouchControlsCheckEvent {};

// The downloaded community level is to show: its record on the level page, its stage started
// on the server, its pictures, its analytics.
struct CommunityLevelShowEvent {};

// The community level restarts (its analytics).
struct CommunityLevelRestartEvent {};

// The chapter-end video of this level is to play.
struct PlayChapterVideoEvent {
    int mapID = 0;
};

// Tutorial

// The tutorial should make `type` current (TutorialController::TryTutorial, which may refuse).
struct TutorialTried {
    TutorialType type;
};

// The ability tutorials that count their steps.
enum class AbilityTutorial { Boom, TV, Bubble, DamageableInside, DamageableOutside, Nogravity };

// An ability tutorial reached step `index`; the tutorial runs that step at once.
struct AbilityTutorialStepped {
    AbilityTutorial tutorial;
    int index;
};

// The once-only hints of the home chain that lower code gives itself.
enum class TutorialHint { DialogAfterEnterEagle, PressLOpenDoor, DialogAfterSecondJump };

// A once-only hint was given; the tutorial remembers it for this run.
struct TutorialHintShown {
    TutorialHint hint;
};

// A box gave way during the home chain's first push (EnterTheDoor).
struct TutorialBoxPushed {};

// The talk bubble shows over the level's first portal (nothing without one).
struct PortalTalkBubbleShown {};

// The town's key was picked up: the tutorial speaks through the door `delay` seconds later.
struct TutorialDoorVoiceDue {
    float delay = 0.0f;
};

// The last tutorial step was cleared: no tutorial is current any more.
struct TutorialsFinished {};

// Home

// The touch page's Back button was pressed; the home gallery closes.
struct GalleryBackPressed {};

// Level progress

// A level was cleared (before it is recorded); the store channel's bridge reports it.
struct LevelFinished {
    int mapID;
};

// A level of a level pack was cleared; `portalMapID` is the pack's portal on the world map.
struct PackLevelFinished {
    int portalMapID;
};

// The world map opens on story level `level` (0-based index) from now on.
struct WorldLevelChosen {
    int level;
};

// Story progress moved on to `curLevel` (GameData::curLevel) for the first time.
struct StoryLevelUnlocked {
    int curLevel;
};

// Editor

// The player reached the exit in an editor test play; the test play ends.
struct EditorPlayFinished {};
// Escape while the phone editor edits: the editor starts its test play, with its checks.
struct EditorPlayAsked {};

// The level camera moved while the phone editor is open.
struct EditorCameraMoved {};

// Start-up glue

// The first audio controller of the run was made: the platform glue starts.
struct GlueCreated {};
// The audio controller began its first frame.
struct GlueBegun {};
// One frame of the audio controller; the ad glue advances.
struct GlueTicked {};

// Main menu

// A mosaic transition started (true) or ended (false); the main page blocks touches meanwhile.
struct MosaicTransition {
    bool isRunning;
};

// Level page

class Actor;
class LevelView;
enum class ButtonType;

// A level view finished building a map: its owner dresses the level (backdrop, overlays, HUD).
struct LevelShown {
    LevelView* view = nullptr;
};

// A level view is about to destroy its build; an open editor lets go of what it selected.
struct LevelViewClearing {
    LevelView* view = nullptr;
};

// A level view placed a switch or a trigger; the phone editor shows its id.
struct SwitchTriggerPlaced {
    Actor* actor = nullptr;
};

// The speech dialog shows a text, or goes (sliding down when isFade).
struct LevelDialogShown {
    std::string text;
};
struct LevelDialogHidden {
    bool isFade = false;
};

// A HUD button is lit again (false) or dimmed (true).
struct HudButtonDimmed {
    ButtonType type;
    bool isDimmed = false;
};

// A memory point was put on this grid cell: its hint star goes.
struct MemoryHintCellUsed {
    engine::Vector2 cell;
};

// The level's counts changed: the stage data panel is redrawn.
struct LevelDataChanged {};

// The rewind cooldown restarts from this many seconds passed.
struct ReadSceneCooldownSet {
    float seconds = 0.0f;
};

// The player did something: the AD button's idle countdown starts again.
struct PlayerActed {};

// The player died once more on this level.
struct DeathCounted {};

// The tutorial arrows go.
struct TutorialArrowsHidden {};

// The emote bubble goes.
struct EventBubbleHidden {};

// The player stands in a tip trigger: its help pad shows (helpTextIndex from 1), or goes.
struct TipHelpPadShown {
    Actor* tipTrigger = nullptr;
    int helpTextIndex = 0;
    bool isInside = false;
};
struct TipHelpPadHidden {};

// The level's side borders let the player through (true) or stop it.
struct SideBordersPassable {
    bool isTrigger = false;
};

// Level page side pages

enum class PropsType;

// The level page shows the backdrop of this topic; the phone editor's topic follows it.
struct LevelTopicShownEvent {
    int topic = 0;
};

// The level page's record was refreshed: the phone editor shows its memory count.
struct LevelMemoryCountEvent {
    int memoryCount = 0;
};

// The level editor takes the images of this view as its scene model.
struct LevelImagesToEditorEvent {
    LevelView* view = nullptr;
};

// The fifth story tutorial's tip was dismissed: the story goes on.
struct StoryFiveEndedEvent {};

// The home's find-yourself marker `marker` is to play its hide animation.
struct FindYourSelfHideEvent {
    Actor* marker = nullptr;
};

// The level was paused or resumed while the player is inside the home: the home follows.
struct HomeInsidePausedEvent {};
struct HomeInsideResumedEvent {};

// The store channel's own rating prompt is to open (through its call when isCallRate).
struct ChannelRateEvent {
    bool isCallRate = false;
};

// The level is to be shared: the community level being played (isNetworkMap), or the game.
struct LevelShareEvent {
    bool isNetworkMap = false;
};

// A reward video is wanted: it plays (or, where ads are skipped, its reward is given at once).
struct RewardVideoWantedEvent {};

// The share card saved at `path` goes to a chat channel: WX when isToWX, else QQ.
struct ShareImageEvent {
    std::string path;
    bool isToWX = false;
};

// The quick-buy page is to open on this kind of prop.
struct QuickBuyPropsEvent {
    PropsType type;
};

// Objects and player

// In an editor test play the player put down one of the editor's memory points: the editor's
// count goes one down, and the Memory button dims at the last.
struct EditorMemoryPointUsed {};

// A piece of a stretched object was made: the editor's drag handle goes on it.
struct ExpandPieceMade {
    Actor* piece = nullptr;
};

// A one-time mechanic page of an ability tutorial is due: the bubble pages and the jet cube's at
// once, the others `delay` seconds later.
enum class MechanicPage { BubbleOutside, DamageableOutside, Laser, Tv, BubbleInside, Boom };
struct MechanicPageDue {
    MechanicPage page = MechanicPage::BubbleOutside;
    float delay = 0.0f;
};

// Level page and game-server client, towards the tutorial, the community pages and the editor

// The home chain's first tips closed: the tutorial wakes the player `delay` seconds later.
struct TutorialAwakeDue {
    float delay = 0.0f;
};

// The speech dialog is up this frame showing `text`: the tutorial gives its once-only guidance.
struct TutorialDialogUp {
    engine::Text* text = nullptr;
};

// The share card of a community level is to be filled on `share`: from the cover chosen on the
// community page (isInGame false) or from the community level being played, whose deaths,
// recalls and crystals lines the level page gives.
struct CommunityShareCardWanted {
    UIPageShare* share = nullptr;
    bool isInGame = false;
    std::string deaths;
    std::string recalls;
    std::string crystals;
};

// The coin shop is to open on its skin tab.
struct SkinShopWanted {};

// The picture chosen from the album for the edited level's cover was read.
struct MapCoverPictureLoaded {
    std::shared_ptr<engine::Texture> texture;
};

// Level objects

// The input controller is to ignore all input (isAll) or the game's input, or to hear it again.
struct InputIgnoreSet {
    bool isAll = false;
    bool isIngore = false;
};

// The tutorial hand is to point at the Action button: the HUD's, or the touch page's image of
// it (isPhonePart).
struct ActionHandShown {
    bool isPhonePart = false;
};
// The tutorial hand goes.
struct TutorialHandHidden {};

// The tip panel shows this one text.
struct LevelTipShown {
    std::string tip;
};
// The tip panel shows these texts one after the other.
struct LevelTipsShown {
    std::vector<std::string> tips;
};

// The emote bubble shows this sprite at pos (px) on the actor's rectangle.
struct EventBubbleShown {
    Actor* actor = nullptr;
    engine::Vector2 pos;
    std::string spriteName;
};

// The tutorial arrows show: arrow i when isShow[i], at pos[i] pointing along dirs[i] (three each).
struct TutorialArrowsShown {
    std::vector<bool> isShow;
    std::vector<engine::Vector2> pos;
    std::vector<engine::Vector2> dirs;
};
// The tutorial locks show: lock i when isShow[i], on grid cell cells[i] (three each).
struct TutorialLocksShown {
    std::vector<bool> isShow;
    std::vector<engine::Vector2> cells;
};
// Every tutorial lock is released.
struct TutorialLocksReleased {};

// The restart dialog shows.
struct RestartDialogShown {};

// A bubble burst: its sound plays unless the level page shows a story picture.
struct BubbleBrusted {};

// The fade page fades to black; on a pack hub, once black, it loads pack level mapIDForDLC.
struct GameOverFadeShown {
    int mapIDForDLC = 0;
};

// Level flow to the level page, the input, the tutorials and the story

// The chapter board shows (false) or the find-yourself board (true).
struct ChapterBoardShown {
    bool isShowFindYourSelf = false;
};

// The chapter board was touched past: every success point of the level shows the world.
struct ChapterBoardContinued {};

// `length` lines from language line `indexofStart` are revealed on the mask.
struct MaskTextShown {
    int indexofStart = 0;
    int length = 0;
};

// The speech dialog shows language line `textLine` unless it shows a text already.
struct LevelDialogOffered {
    int textLine = 0;
};

// The text tip over the player on the first level shows at `posIndex`, or goes (for good when
// hidefoever).
struct TextTipShown {
    int posIndex = 0;
};
struct TextTipHidden {
    bool hidefoever = false;
};

// A frame of play passed: the community timer counts `dt` seconds, or the AD button's idle
// countdown does.
struct PlayingTimePassed {
    float dt = 0.0f;
};
struct IdleTimePassed {
    float dt = 0.0f;
};

// The AD button's idle countdown is set to `seconds`.
struct IdleTimeSet {
    float seconds = 0.0f;
};

// Every HUD button and the direction pad hide.
struct HudButtonsHidden {};

// The letterbox bars slide in, or out (off at once when isSetActive).
struct MovieStyleShown {};
struct MovieStyleHidden {
    bool isSetActive = false;
};

// The level page's wait tip shows language line `textLine` (with its close button when
// isShowCloseBtn).
struct LevelWaitTipShown {
    int textLine = 0;
    bool isShowCloseBtn = false;
};

// The running ability tutorial's step index is set to `index` (nothing runs): the level flow's
// restart, or a rewind putting the tutorial back.
struct TutorialIndexSet {
    int index = 0;
};

// The tutorial puts back the scene it saved.
struct TutorialSceneReset {};

// A frame of story scene `stroyIndex` (0..6; another index is no scene): its entry (isEnter)
// or its update.
struct StoryStepDue {
    int stroyIndex = 0;
    bool isEnter = false;
};

// Level camera, input and exit

class LevelCamera;

// The level camera set its bounds for a level start: the home interior goes into the camera's
// scrolled container (once), at `homePosition` (canvas px), and scrolls with the level from then
// on.
struct LevelCameraStarted {
    engine::Vector2 homePosition;
};

// The phone editor's view was pinched: the editor's open panel takes the pinch, or `camera`
// zooms one step (out for a pinch in).
struct EditorCameraPinched {
    LevelCamera* camera = nullptr;
    bool isIn = false;
};

// The tip panel goes (its object deactivated too when isSetActive).
struct LevelTipHidden {
    bool isSetActive = false;
};

// The level's play time and counts start over (a quick replay).
struct LevelPlayingDataReset {};

// The stage data panel goes (a screenshot of the level is taken).
struct LevelDataPanelHidden {};

// A story level's chapter-end board comes for the first time: the achievements of its milestone
// are granted.
struct StoryLevelFirstCleared {
    int mapID = 0;
};

// The downloaded community level was cleared: the finish goes to the game server, the loading
// panel up meanwhile.
struct CommunityLevelFinished {};

// Actors, their registry and the action button (core)

// The action button was pressed during the home's second-jump tutorial: its first part is done.
struct FirstHomeTutorialFinished {};

// The player put down a memory point: its sound plays.
struct MemoryPointPut {};

// The registry is about to destroy every actor of the level: the phone editor's attribute panel
// lets go of them (ActorsCleared follows once they are destroyed, before the lists are emptied).
struct ActorsClearing {};
// The registry destroyed every actor of the level: the effects they left go too.
struct ActorsCleared {};

// A level object was made while the phone editor is in use: it gets the editor's attribute
// handle, showing the mirror mark when the object stands mirrored.
struct EditorAttributeWanted {
    engine::GameObject* object = nullptr;
    bool isMirror = false;
};

// Story scenes 5 and 6: the flying god and the memory star

// The memory point of the second memory step was put where the star waited: the story's god
// and star pictures go.
struct StoryMemoryPicturesHidden {};

// Sprite catalogue

// The catalogue gave `actor` its frame-animation ability `type`: the animation starts looping.
struct CatalogueAnimationAdded {
    Actor* actor = nullptr;
    AbilityType type = AbilityType::FRAMEANIMATION;
};

// No-gravity tutorial

// The lever of the no-gravity tutorial's firing step blocked all input until a jet cube settles
// in a zone; the block is lifted `limit` seconds (scaled) later if none does, and at a restart.
struct NogravityInputBlocked {
    float limit = 0.0f;
};

// Social network glue

// A social network login was cancelled or failed: the main menu says so, unless the community
// page is showing.
struct SocialLoginCancelled {};
// A social network account is being bound: in the start scene the wait tip goes and the
// settings page shows with its unbound panel and `tip`.
struct SocialBindShown {
    std::string tip;
};
// A login for a share succeeded outside a level: the community page shares the level its detail
// panel shows, or, while that page is not showing, the account logs in again.
struct SocialShareOutsideLevel {};

// Accounts: outside logins and the device binding (what the bridge and the bind answers show on
// the start scene's pages)

// A login message: on the open settings page as its tip without OK button, over its unbound
// panel (when settingTip is not empty); otherwise on the main menu's waiting panel as a message
// with only its close button (when panelText is not empty), but not while the community page
// shows when isQuietOnCommunityPage.
struct OutsideLoginMessage {
    std::string settingTip;
    std::string panelText;
    bool isQuietOnCommunityPage = false;
};
// The settings page is to open with its bound panel showing the logo of boundType (the number
// of UIPageSettingPhone::BoundType), or its unbound panel when boundType < 0, and the tip
// `tip`, with an OK button running onClickOK when isShowOK.
struct BindSettingShown {
    int boundType = -1;
    std::string tip;
    bool isShowOK = false;
    std::function<void()> onClickOK;
};
// The settings page's tip is to go.
struct BindSettingTipHidden {};

// Accounts: cloud save and anti-addiction

// A cloud-save answer's message for the settings page's message box, without its OK button;
// shown only while the start scene is open.
struct CloudSaveTipShown {
    std::string text;
};

// The real-name registration was answered: in the start scene the waiting panel's registration
// task ends with `text`, closing with the registration panel when isRegistered, else staying
// with its close button.
struct RealNameRegistrationAnswered {
    bool isRegistered = false;
    std::string text;
};

// The server said whether the registration panel may be closed unregistered (false too when the
// question failed or its reply was refused): in the start scene its close button shows only
// when `can`.
struct RealNameSkipAnswered {
    bool can = false;
};

// The play time is used up and the game quits soon: the time-up message shows on the level
// page's waiting panel, else on the start scene's.
struct PlayTimeUpShown {};

// Accounts: login, registration and linking

// The start scene's small wait tip is to show `text` (with its close button when
// isShowCloseBtn), or to hide when isShown is false.
struct LoginWaitTipEvent {
    bool isShown = false;
    std::string text;
    bool isShowCloseBtn = false;
};
// A registered account logged in: the start scene's main page takes the server's copy of the
// save (`progress`, or "unknown") and fetches the player's data; hideNotice closes its board.
struct AccountLoggedInEvent {
    std::string progress;
    bool hideNotice = true;
};
// The start scene's nickname dialog is to open; onConfirmed runs once the chosen name reached
// the server.
struct SetUserNameWanted {
    std::function<void()> onConfirmed;
};
// The start scene's notice-and-login board is to close, and the settings page with it when
// isCloseSettings.
struct NoticeAndLoginHideWanted {
    bool isCloseSettings = false;
};
// An account was linked to the player: a community level open in the community page's detail
// panel is to be shared.
struct AccountLinkedEvent {};

// Coin shop

// The player's own profile reply arrived (its members in the reply's order): the shop page of
// the scene (the start scene's first) takes its coins, belongings and gift counts.
struct MyInfoArrived {
    const nlohmann::ordered_json* payload = nullptr;
};
// A skin or theme was bought: the scene's shop page makes sure it has its owned lists.
struct ShopPurchaseMade {};

}  // namespace twofold

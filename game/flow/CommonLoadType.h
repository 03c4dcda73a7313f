#pragma once

namespace twofold {

// The operation that owns the waiting panel; values are only compared, never stored or sent.
enum class CommonLoadType {
    Null,
    Panel,
    Login,
    UpLoadMap,
    LoadMap,
    MapDetail,
    UGCTopItemRefresh,
    SupportInGame,
    CollectInGame,
    SupportComment,
    BuyTheme,
    BuySkin,
    BUY_ITEM,
    UNUPLOAD_IN_SCENE,
    UPLOADED_IN_SCENE,
    FINISH_STAGE,
    PLAYER_INFO,
    FOLLOW_PLAYER,
    FIND_PLAYER,
    LOAD_RANK,
    MY_STAGE_LIST,
    LOAD_MORE_STAGELIST,
    DELETE_MYSTAGE,
    GET_MYTAG,
    SET_TAG,
    ANTI_ADDICTION_REGISTER,
    MODIFY_USERINFO,
    // While current the panel can be neither shown again nor closed by the 30 s rule.
    QUIT_GAME,
};

}  // namespace twofold

// The dice table's names for the betting table's records.
#pragma once

#include "games/table/kit/betting_records.h"
#include "games/table/kit/end_result.h"
#include "games/table/kit/roster.h"

namespace ZUVI::XARN::TaiXiu {

using TaiXiuCmdIndex = TABLE::CmdIndex;
using TaiXiuUserBettingContent = TABLE::Request::UserBettingContent;
using TaiXiuGetInfoBetContent = TABLE::Request::GetInfoBetContent;
using TaiXiuChooseBettingContent = TABLE::Request::ChooseBettingContent;
using TaiXiuStartGameContent = TABLE::Response::StartGameContent;
using TaiXiuUserBetResultContent = TABLE::Response::UserBetResultContent;
using TaiXiuGetListBettingContent = TABLE::Response::GetListBettingContent;
using TaiXiuCmd3Content = TABLE::Response::Cmd3Content;
using TaiXiuHistoryContent = TABLE::Response::HistoryContent;
using TABLE::ResultUserInfo;
using TABLE::UserInRoom;

}  // namespace ZUVI::XARN::TaiXiu

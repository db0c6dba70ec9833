/*
 * Shows a two-button question and leaves all the stopping to the second button's handler.
 */
#include "lobby/ask_stop_download.h"

#include "framework/language/tr.h"
#include "framework/notify/notify.h"
#include "framework/popups/data_mini_popup.h"

namespace ZUVI {

// `stopped` is moved into the handler, which keeps it until the tap; it may be empty.
void AskStopDownload(Action stopped) {
  Notify(KeyAction::MiniPopup_Show, DataMiniPopup{
                                        .message = Tr("key_ask_cancel_current_download"),
                                        .keyButton_1 = Tr("key_continue_download"),
                                        .keyButton_2 = Tr("key_stop_download"),
                                        .OnTapKey_2 =
                                            [stopped = std::move(stopped)] {
                                              // The stop goes out before `stopped` runs, so that
                                              // it precedes whatever `stopped` starts. Closing the
                                              // popups comes last and so covers one that `stopped`
                                              // opens.
                                              Notify(KeyAction::AssetBundle_StopDownloadAll);
                                              if (stopped) stopped();
                                              HideAllPopup();
                                            },
                                        .typePopup = TypeMiniPopup::TwoButton,
                                    });
}

}  // namespace ZUVI

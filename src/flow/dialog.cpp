// The yes-or-no dialog with its seven questions, and the other-apps panel.

#include "director/director.h"

namespace kolvane {
namespace {

// Each question fills all three rows, with a single space where it has nothing to say. saveRefused
// changes only the second row of the back-to-title question.
std::array<std::string_view, 3> rowsOf(int question, bool saveRefused) {
  switch (question) {
    case Question::kNewGame:
      return {"初めから遊びますか？", "現在のセーブデータは消去されます。", "※達成記録は消えません。"};
    case Question::kResetRecords:
      return {"達成記録をリセットしますか？", "達成率を０％にし、", "タイトル画面に戻ります。"};
    case Question::kReviewAfterEscape:
      return {"脱出おめでとうございます!", "よろしければレビューを書いて頂けませんか？",
              "今後の開発の参考に致します。"};
    case Question::kReviewFromTitle:
    case Question::kReviewFromMenu:
      return {"レビュー画面に飛びますか？？", "ご意見・ご感想", "いただけると嬉しいです。"};
    case Question::kBackToTitle:
      return {"タイトルへ戻りますか？",
              saveRefused ? "データを保存できていません。" : "データは自動保存されています。", " "};
    case Question::kOtherApps: return {"Google Playに移動しますか？", "他の作成アプリをご紹介", " "};
    default: return {" ", " ", " "};
  }
}

}  // namespace

void GameDirector::setBackdropShown(bool shown) {
  setShown(shown, TBK000);
  playClip(shown ? "ATBK000fadeIn" : "ATBK000fadeOut", ATBK000);
}

void GameDirector::ask(int question) {
  sound(lightByesaudio);
  // ALartOP picks its rows by alYOU, so this must be set first. rebixyu sets it by itself and
  // calls ALartOP directly, which leaves out the sound.
  alYOU = question;
  ALartOP();
}

void GameDirector::ALartOP() {
  // Counts from 1: the three rows go to xalT_[1], xalT_[2] and xalT_[3].
  int number = 1;
  for (const std::string_view row : rowsOf(alYOU, platform.saveRefused()))
    platform.setText(xalT_[number++], row);
  setBackdropShown(true);
  show(Ral, Lal, WAKUal, alT_);
}

// Forgets the question, so whatever depends on alYOU must run before this.
void GameDirector::ALartCL() {
  alYOU = Question::kNone;
  setBackdropShown(false);
  hide(Ral, Lal, WAKUal, alT_);
  for (const Label row : xalT_) platform.setText(row, " ");
}

// Yes.
void GameDirector::wRal() {
  switch (alYOU) {
    case Question::kNewGame:
      boSjo = CloseUp::kFirstLevel;
      // ST2 opens the how-to-play book only if it finds 0 here, 900 ms into the wipe. Closing that
      // book sets it to 1.
      sixyoki = 0;
      startNewGame();
      break;
    case Question::kResetRecords: resetRecords(); break;
    case Question::kReviewAfterEscape:
    case Question::kReviewFromTitle:
    case Question::kReviewFromMenu:
      openReviewPage();
      returnFromQuestion();
      break;
    case Question::kBackToTitle:
      SAVE();
      setMenuShown(false);
      wboTAI();
      // The last step of the wipe comes at 2000 ms, so the advert waits until the title stands
      // uncovered.
      schedule(OP(BANAzenYY), 2100);
      break;
    case Question::kOtherApps:
      platform.openUrl(settings.developerPageLink);
      returnFromQuestion();
      break;
    default: break;
  }
  ALartCL();
}

// No.
void GameDirector::wLal() {
  // Must come before ALartCL, which sets alYOU to kNone: returnFromQuestion would then match no
  // case, and the buttons or menu that the opener took away would not come back.
  returnFromQuestion();
  ALartCL();
}

// Gives back what the question's opener took away.
void GameDirector::returnFromQuestion() {
  switch (alYOU) {
    case Question::kNewGame:
    case Question::kReviewFromTitle:
    case Question::kOtherApps: TAIboON(); break;
    case Question::kResetRecords:
      SAVE();
      setRecordsPanelCovered(false);
      break;
    case Question::kReviewAfterEscape:
      SAVE();
      setEndButtonsEnabled(EndScreen::kClear, true);
      break;
    case Question::kReviewFromMenu:
    case Question::kBackToTitle:
      SAVE();
      setMenuShown(true);
      break;
    default: break;
  }
}

// Discards the game in progress as well.
void GameDirector::resetRecords() {
  // Set directly, without KIROpoint. When the wipe reaches the title, showTitle sums the cleared
  // records and arrives at 0 again.
  KOROpoi = 0;
  KIROpoiYOU_.fill(0);
  SAVE();
  platform.setText(xPsen, "0%");
  boSjo = CloseUp::kFirstLevel;
  TBKOR = 1;
  hazi();
  SAVE();
  silenceBook();
  setMenuShown(false);
  wboTAI();
  schedule(OP(bookGO5xKESI), 400);
  schedule(OP(BANAzenYY), 2300);
}

// The panel has no close button; the guide book's close entry serves.
void GameDirector::KIBUNgogo() {
  show(KIBUNw, KIBUNbo);
  platform.play(lightBELLaudio);
  schedule(OP(GFF2), 400);
}

void GameDirector::GFF2() { show(KIBUNkome); }

void GameDirector::KIBUNkesi() {
  // If the panel is closed within 400 ms of opening, GFF2 is still pending and would show
  // KIBUNkome after the rest has gone.
  cancel(OP(GFF2));
  hide(KIBUNbo, KIBUNw, KIBUNkome);
}

void GameDirector::wKIBUNbo() { platform.openUrl(settings.developerPageLink); }

}  // namespace kolvane

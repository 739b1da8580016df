#pragma once
// The editor's status-line texts, exactly as the author reads them. Those with "{0}" are formats.
namespace EditorMessages {

// Save.
inline constexpr const char* FieldsMissing = "데이터를 모두 입력해주세요.";
inline constexpr const char* LevelBelowOne = "Level 은 0보다 커야 합니다.";
inline constexpr const char* StarsOutOfOrder = "별점 점수를 정확히 입력해주세요.";
inline constexpr const char* StageOutOfRange = "'STAGE No.' 는 0 ~ 999 입니다.";
inline constexpr const char* RateOutOfRange = "'Mission Rate' 는 0 ~ 1.00 입니다.";
inline constexpr const char* SaveFailed = "알 수 없는 오류로 저장 실패";
// Our own refusals: a number field that is not a number (or shots and coins below 0), and a grid larger than
// the board's cell store, would give a file that the game cannot play.
inline constexpr const char* NotANumber = "숫자를 정확히 입력해주세요.";
inline constexpr const char* GridTooLarge = "레벨 크기는 최대 64 x 64 입니다.";

// Load and navigation.
inline constexpr const char* NoLevelFile = "저장된 레벨 데이터가 없습니다.";
inline constexpr const char* LevelFieldEmpty = "레벨을 입력해주세요.";
inline constexpr const char* LevelFieldBelowOne = "레벨은 1 이상이어야 합니다.";
inline constexpr const char* LoadDone = "레벨 {0} 로드 성공!\n크기 : {1} x {2}";
inline constexpr const char* LoadUnreadable = "레벨 데이터를 읽을 수 없습니다 : {0}";
inline constexpr const char* FirstLevel = "처음 레벨입니다.";

// Grid.
inline constexpr const char* GridBuilding = "그리드 생성중...";
inline constexpr const char* GridBuildingPercent = "그리드 생성중... {0}%";
inline constexpr const char* SameSize = "동일한 크기입니다.";
inline constexpr const char* SizeRange = "적용 가능한 크기는\n{0} ~ {1} 입니다.";
inline constexpr const char* AmountTooSmall = "1 이상의 값을 입력하세요.";
inline constexpr const char* SizeChanged = "크기 변경 : {0} x {1}";

// Palette and level fields.
inline constexpr const char* CounterTooLow = "카운트 버블은 1 이상 이어야 합니다";
inline constexpr const char* CounterTooHigh = "카운트 버블은 9 이하 이어야 합니다";
inline constexpr const char* QueueFull = "버블이 가득찼습니다.";
inline constexpr const char* QueueEmpty = "제거할 버블이 없습니다.";
inline constexpr const char* RewardEitherOr = "리워드재화는 코인과 아이템 둘중 하나만 설정 가능합니다.";

// The block-template panel: the board's grid blocks are made with the game.
inline constexpr const char* BlocksMadeWithTheGame = "그리드 블록은 게임 빌드에서 만들어집니다. ({0} x {1})";

// Test play.
inline constexpr const char* Loading = "로드 중입니다...";

}  // namespace EditorMessages

#pragma once

// Display language index: 0 Japanese, 1 English. Any other value selects Japanese.
constexpr int kLanguageJapanese = 0;
constexpr int kLanguageEnglish = 1;

constexpr int effectiveLanguage(int language) {
    return language == kLanguageEnglish ? kLanguageEnglish : kLanguageJapanese;
}

#pragma once

#include <span>
#include <string>

// The whole credits: studio logo, role pages, the two thank-you name files, the closing
// page; returns to the caller with the credits music faded out.
void showCredits();
// One name file in sorted, de-duplicated columns of three, 54 names a page, under a title.
void showNameColumns(const std::string& title, const std::string& path);
// Runs the credits, clears the screen and ends the program.
[[noreturn]] void showCreditsAndExit();

// The role pages as data, so their shape can be checked.
struct CreditGroup {
  const char* heading;
  std::span<const char* const> names;
};
struct CreditPage {
  std::span<const CreditGroup> groups;
};
std::span<const CreditPage> creditRolePages();
// Blank lines a role page adds at its end so that it fills 24 rows.
int creditPageTrailingBlanks(const CreditPage& page);

constexpr int kCreditLineWidth = 63;
constexpr int kCreditNameCell = 25;
constexpr int kCreditNamesPerPage = 54;
inline constexpr const char* kExtraSpecialThanksPath = "Terminal/Text/Other/est.dat";
inline constexpr const char* kSpecialThanksPath = "Terminal/Text/Other/st.dat";

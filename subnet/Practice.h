#pragma once
// The judge of an exercise's answers: the expected answer of a field is what the window shows
// for its inputs as they are now, whatever the exercise set them to first.

#include <string>
#include <string_view>

#include "practice/SubnetExercise.h"

class TSubnetForm;

// The text the window shows in field; row is the row of "Subnet Details" for a row's address
// or role. Rows show nothing while the page lists no subnet.
std::string ShownAnswer(const TSubnetForm& form, practice::TSubnetField field, int row = 0);

// Whether answer is the window's own result for the field.
bool IsRightAnswer(const TSubnetForm& form, practice::TSubnetField field, std::string_view answer, int row = 0);

#include "game/Hangman.h"

void Hangman::Label1_Click(int) {}

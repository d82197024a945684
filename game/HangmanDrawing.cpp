#include "game/Hangman.h"

void Hangman::Tilepaper() {}
void Hangman::SetPersistentDrawing(bool) {}

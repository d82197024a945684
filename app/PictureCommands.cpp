// SPDX-License-Identifier: MIT
#include "app/PictureCommands.h"

// Maps the menu command to its board picture; any command other than the snowman's or the flower's
// gives the gallows.
BoardPicture ChoosePicture(Hangman& game, HangmanShell::Command picture)
{
    using C = HangmanShell::Command;
    const BoardPicture chosen = picture == C::PictureSnowman  ? BoardPicture::Snowman
                                : picture == C::PictureFlower ? BoardPicture::Flower
                                                              : BoardPicture::Gallows;
    game.ShowPicture(chosen);
    return chosen;
}

// SPDX-License-Identifier: MIT
#include "game/Congrats.h"

// Sets up the win dialog by handing its base one set of named values: texts, picture, colours and
// the place of each control. The word and its definition are not known yet; they come through
// ShowResult before the dialog is shown. The names must keep the order in which the base declares
// them, as C++ requires.
Congrats::Congrats()
    : ResultDialog({.Name = QStringLiteral("Congrats"),
                    .Position = {705, 825},
                    .Size = {6720, 3945},
                    .GreyBack = true,
                    .OKButton = {5940, 60, 675, 375},
                    .Image1 = {4260, 540, 2460, 3345},
                    .Picture = QStringLiteral("thumbsup"),
                    .Label1 = {300, 180, 3855, 435},
                    .Headline = Congrats::tr("CONGRATULATIONS !"),
                    .Outcome = Congrats::tr("You won"),
                    .HeadlinePoints = 18,
                    .HeadlineColour = QColor(0x40, 0x40, 0x40),
                    .Label2 = {300, 720, 1095, 360},
                    .WordLabel = {1740, 720, 2535, 375},
                    .WordCaption = QString(),
                    .DefLabel = {300, 1200, 1830, 360},
                    .DefinitionLabel = {300, 1620, 3555, 2235}})
{
}

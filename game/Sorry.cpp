// SPDX-License-Identifier: MIT
#include "game/Sorry.h"

// Supplies the loss dialog's texts and layout to ResultDialog, which builds the controls and does
// the rest. Measurements are in twips, converted by the base. The designated initializers must
// keep the order of Form's members, or this won't compile. The word label holds a space until
// ShowResult fills it.
Sorry::Sorry()
    : ResultDialog({.Name = QStringLiteral("Sorry"),
                    .Position = {285, 1095},
                    .Size = {5595, 4125},
                    .GreyBack = false, // default colours
                    .OKButton = {4020, 240, 795, 375},
                    .Image1 = {360, 240, 480, 480},
                    .Picture = QStringLiteral("face"),
                    .Label1 = {1305, 240, 1725, 480},
                    .Headline = Sorry::tr("SORRY !"),
                    .Outcome = Sorry::tr("You lost"),
                    .HeadlinePoints = 20.25,
                    .HeadlineColour = Qt::black,
                    .Label2 = {360, 960, 1095, 360},
                    .WordLabel = {1800, 960, 3255, 375},
                    .WordCaption = QStringLiteral(" "),
                    .DefLabel = {360, 1740, 1830, 360},
                    .DefinitionLabel = {360, 2220, 4635, 1635}})
{
}

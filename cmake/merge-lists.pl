#!/usr/bin/perl
# SPDX-License-Identifier: MIT
# merge-lists.pl OUTPUT TEXT...
# Joins word list texts (a word, a TAB, its definition, a line each) into one, keeping the first
# entry of a word that several of them hold: a language's sample list is all its themed lists, and
# a word such as "salmon" may be both an animal and a food. Perl is on every Debian system.
use strict;
use warnings;
my $output = shift or die "usage: merge-lists.pl OUTPUT TEXT...\n";
open(my $out, '>', $output) or die "$output: $!\n";
my %seen;
while (my $line = <>) {
    my ($word) = split /\t/, $line;
    print $out $line unless $seen{$word}++;
}
close($out) or die "$output: $!\n";

#!/usr/bin/perl
# Doxygen input filter for the project's headers, which are documented with plain
# line comments:
#   - the comment that opens a file documents the file;
#   - a comment block right above a declaration (no blank line between) documents it;
#   - "// ---- Title ----" starts a group of members; comment lines right after it,
#     ended by an empty "//" line, describe the group;
#   - a comment after a member on its line documents that member.
# Comments inside function bodies and blocks followed by a blank line stay plain.
# Every input line gives one output line, so line numbers stay right.
use strict;
use warnings;

my @lines = <>;
my $n = scalar @lines;
my @out = @lines;

my $comment = qr#^(\s*)//(?!/)\s?(.*)$#;
my $group = qr#^\s*//\s*-{3,}\s*(.*?)\s*-{3,}\s*$#;

# Braces: a stack of "scope" (namespace, class, struct, enum) or "body" entries.
my @stack;
my $pendingScope = 0;
my $groupOpen = 0;
my $groupAtFileScope = 0;
my $fileDone = 0;

sub inScope { for (@stack) { return 0 if $_ ne 'scope'; } return 1; }

# Braces are open for namespaces only (file scope in all but name).
my @kinds;
sub InNamespaceOnly { for (@kinds) { return 0 if $_ ne 'namespace'; } return 1; }

# Lines i .. j-1 are documentation: runs of lines indented past the comment's own
# text (code examples, aligned lists) are shown as code.
sub Preformatted {
    my ($i, $j) = @_;
    my $k = $i;
    while ($k < $j) {
        if ($lines[$k] !~ m#^\s*//  \s*\S#) { ++$k; next; }
        my $first = $k;
        ++$k while $k < $j && $lines[$k] =~ m#^\s*//  \s*\S#;
        $out[$first] =~ s#^(\s*///) #$1 \@code{.unparsed} #;
        $out[$k - 1] =~ s#\n$# \@endcode\n#;
    }
}

sub nextCode {
    my ($i) = @_;
    for (my $j = $i; $j < $n; ++$j) {
        next if $lines[$j] =~ $comment && $lines[$j] !~ $group;
        return $j;
    }
    return $n;
}

for (my $i = 0; $i < $n; ++$i) {
    my $line = $lines[$i];

    # The file's opening comment documents the class it names first ("CName: ..."),
    # or else the file. Indented runs of lines (examples, lists) stay as they are.
    if (!$fileDone && $line =~ $comment) {
        my $j = $i;
        ++$j while $j < $n && $lines[$j] =~ $comment;
        my ($name) = $lines[$i] =~ m#^\s*//\s*(\w+):#;
        my $class = defined $name && grep { /^\s*class\s+\Q$name\E\b[^;]*$/ } @lines;
        for (my $k = $i; $k < $j; ++$k) {
            $lines[$k] =~ $comment;
            $out[$k] = "$1/// $2\n";
        }
        Preformatted($i, $j);
        if ($class) {
            $out[$j - 1] =~ s#\n$# \@class $name\n#;
        } else {
            $out[$i] =~ s#\n$# \@file\n#;
        }
        $fileDone = 1;
        $i = $j - 1;
        next;
    }
    $fileDone = 1 if $line =~ /\S/;

    if (inScope() && $line =~ $group) {
        my $title = $1;
        $title =~ s/\s*\([^)]*\.cpp[^)]*\)//g;
        my $close = $groupOpen ? '/** @} */ ' : '';
        # A description follows when the comment lines after the title end with "//".
        my $j = $i + 1;
        while ($j < $n && $lines[$j] =~ $comment && $lines[$j] !~ $group && $lines[$j] !~ m#^\s*//\s*$#) { ++$j; }
        if ($j < $n && $lines[$j] =~ m#^\s*//\s*$# && $j > $i + 1) {
            $out[$i] = "$close/** \@name $title\n";
            for (my $k = $i + 1; $k < $j; ++$k) {
                $lines[$k] =~ $comment;
                $out[$k] = " * $2\n";
            }
            $out[$j] = " */ /** \@{ */\n";
            $i = $j;
        } else {
            $out[$i] = "$close/** \@name $title */ /** \@{ */\n";
        }
        $groupOpen = 1;
        $groupAtFileScope = InNamespaceOnly();
        next;
    }

    if ($line =~ $comment) {
        # A block: documentation when code follows it directly, inside scopes only.
        my $j = $i;
        while ($j < $n && $lines[$j] =~ $comment && $lines[$j] !~ $group) { ++$j; }
        my $documents = inScope() && $j < $n && $lines[$j] =~ /\S/ && $lines[$j] !~ /^\s*#/
                        && $lines[$j] !~ /^\s*(public|private|protected)\s*:/ && $lines[$j] !~ /^\s*}/;
        if ($documents) {
            for (my $k = $i; $k < $j; ++$k) {
                $lines[$k] =~ $comment;
                $out[$k] = "$1/// $2\n";
            }
            Preformatted($i, $j);
        }
        $i = $j - 1;
        next;
    }

    my $code = $line;
    # A group of declarations outside classes ends at a blank line.
    if ($groupOpen && $groupAtFileScope && $code !~ /\S/) {
        $out[$i] = "/** @} */\n";
        $groupOpen = 0;
        next;
    }
    # Access specifiers and the end of a class close an open group.
    if ($groupOpen && ($code =~ /^\s*(public|private|protected)\s*:/ || $code =~ /^};/)) {
        $out[$i] = "/** @} */ $line";
        $groupOpen = 0;
    }
    # A member's own comment at the end of its line.
    if (inScope() && $code =~ m#^(\s*[^/\s].*?[;,{])\s*//(?!/)\s?(.*)$#) {
        $out[$i] = "$1 ///< $2\n" unless $out[$i] =~ m#^/\*\* \@\} \*/#;
    }
    # Track braces (strings and character literals with braces are rare in headers).
    (my $bare = $code) =~ s{//.*}{};
    $bare =~ s{"(?:[^"\\]|\\.)*"}{""}g;
    $bare =~ s{'(?:[^'\\]|\\.)*'}{''}g;
    if ($bare =~ /^\s*(?:template\s*<.*>\s*)?(class|struct|union|enum|namespace)\b[^;(]*$/
        || $bare =~ /^\s*(class|struct|enum)\b[^;(]*\{/) {
        $pendingScope = $1;
    } elsif ($bare =~ /^\s*extern\s+"C"/) {
        $pendingScope = 'namespace';
    }
    for my $ch (split //, $bare) {
        if ($ch eq '{') {
            push @stack, $pendingScope ? 'scope' : 'body';
            push @kinds, $pendingScope ? $pendingScope : 'body';
            $pendingScope = 0;
        } elsif ($ch eq '}') {
            pop @stack;
            pop @kinds;
        }
    }
    $pendingScope = 0 if $bare =~ /;\s*$/;
}
print @out;

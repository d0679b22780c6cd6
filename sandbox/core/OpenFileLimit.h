#pragma once

// The open-file limit, which every connection counts against beside the database, the pictures and
// what Qt itself keeps open. Past it a connection cannot even be taken to be closed: it waits in the
// listen backlog until the server tries again.
class OpenFileLimit
{
public:
    // Files kept beside those open at start: the database's journal, pictures being drawn, kept and
    // read, fonts, an avatar.
    static constexpr int kSpare = 32;

    // Raises the soft limit to the hard one, and gives how many of the connections wanted fit under
    // it beside the files open now and the spare ones; one at least.
    static int connectionsThatFit(int wanted);
};

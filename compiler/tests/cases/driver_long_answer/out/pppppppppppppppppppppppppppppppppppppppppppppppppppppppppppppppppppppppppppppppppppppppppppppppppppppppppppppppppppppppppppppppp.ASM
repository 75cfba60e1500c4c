; the name is cut where the terminal line ends

# Says whether this shell started with SIGPIPE (bit 12 of the ignored signals) ignored.
ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status)
if [ $(( 0x$ignored & 0x1000 )) -ne 0 ]; then
    echo "SIGPIPE ignored"
else
    echo "SIGPIPE at its default"
fi

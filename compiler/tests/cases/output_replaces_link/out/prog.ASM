@X
